/*
 * Turns a folder of YAML descriptions into image, sound and prefab files. Run feeds the files in
 * sorted order to one DescriptionReader, has it check the references between them and stops there
 * if a fault was recorded; otherwise Generate lists one job per output file and passes the results
 * to the OutputTree. Jobs compute their bytes on up to four threads, while writing stays on the
 * calling thread and in list order. The jobs hold references into the reader and the painter, so
 * both must stay unchanged until the threads have been joined.
 */
#include "tools/artgen/ArtGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/CellPainter.h"
#include "tools/artgen/HudPainter.h"
#include "tools/artgen/MenuPainter.h"
#include "tools/artgen/PicturePainter.h"
#include "tools/artgen/PrefabWriter.h"
#include "tools/artgen/PreviewSheet.h"
#include "tools/artgen/SheetLayout.h"
#include "tools/artgen/Synth.h"
#include "tools/artgen/WavFile.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so each character goes in as
    // unsigned.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<uint8_t> renderSheet(const SheetSet& set, const AnimationEntry& a, const SheetLayout& l,
                                 const CellPainter& painter) {
    Canvas canvas(l.pixelWidth(), l.pixelHeight());
    cairo_t* cr = canvas.cr();
    for (int c = 0; c < a.frames; ++c) {
        SheetLayout::PixelRect r = l.cell(c);
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);  // nothing bleeds into the next cell
        cairo_clip(cr);
        // The order counts: first the cell's corner in pixels, then the scale, then the anchor in
        // reference units. With a cell at x 200, scale 2 and anchorX 50, a point drawn at x 0
        // lands on pixel 200 + 2 * 50 = 300. The restore below drops clip and transforms, so the
        // next cell starts from the bare canvas.
        cairo_translate(cr, r.x, r.y);
        cairo_scale(cr, l.scale(), l.scale());
        cairo_translate(cr, set.anchorX, set.anchorY);
        painter.paint(cr, set, a, c);
        cairo_restore(cr);
    }
    return canvas.png();
}

}  // namespace

std::string ArtGenerator::SoundPath(const std::string& name) { return "Sound/sfx_hi/" + name + ".wav"; }

// The prefix is cut off by its length, so type must start with IT_ or IT2_, which
// DescriptionReader checks. IT2_Key in state hov gives inventory2/key_hovered.png; for IT2_ types
// a state other than hov and pres gives _std.
std::string ArtGenerator::InventoryIconPath(const std::string& type, const std::string& state) {
    // The game builds these paths from the member name (IT_Key -> inventory/I_key_norm).
    bool second = type.rfind("IT2_", 0) == 0;
    if (second) {
        std::string suffix = state == "hov" ? "_hovered" : state == "pres" ? "_down" : "_std";
        return "inventory2/" + lower(type.substr(4)) + suffix + ".png";
    }
    return "inventory/I_" + lower(type.substr(3)) + "_" + state + ".png";
}

std::string ArtGenerator::PicturePath(const PictureEntry& p) {
    switch (p.kind) {
        case PictureEntry::Kind::Cursor: return "Textures/GUI/cursor/" + p.name + ".png";
        case PictureEntry::Kind::Bubble: return "Textures/Bubbles/" + p.name + ".png";
        // Stands for the normal icon only; Generate names the hov and pres files itself.
        case PictureEntry::Kind::Inventory: return InventoryIconPath(p.name, "norm");
        case PictureEntry::Kind::Hud: return "Textures/GUI/" + p.name + ".png";
    }
    return p.name;
}

void ArtGenerator::Generate(const DescriptionReader& reader, OutputTree& out, bool preview) {
    std::map<std::string, FigureStyle> characters;
    for (const auto& set : reader.sheetSets())
        if (set.kind == SheetSet::Kind::Character) characters.emplace(set.name, CellPainter::StyleOf(set));
    // The painter keeps a reference to this map, so the map must outlive it and must not change
    // while the threads run.
    CellPainter painter(characters);

    // Every file is a job of its own; they run in parallel and are written in order.
    using Job = std::function<std::vector<uint8_t>()>;
    std::vector<std::pair<std::string, Job>> jobs;
    for (const auto& set : reader.sheetSets()) {
        std::vector<SheetLayout> layouts;
        for (const auto& a : set.animations) {
            layouts.push_back(SheetLayout::ForCells(a.frames, set.cellWidth, set.cellHeight, set.maxColumns,
                                                    SheetLayout::SheetScale(set.scale, set.cellWidth, set.cellHeight)));
            // A copy for the job, since layouts moves its elements as it grows and is gone by the
            // time the job runs.
            SheetLayout l = layouts.back();
            jobs.emplace_back(set.folder + a.state + ".png", [&set, &a, l, &painter] { return renderSheet(set, a, l, painter); });
        }
        // Written here and not inside a job, because the prefab needs the layouts of all the set's
        // animations. They are the same layouts the sheets are drawn with, so both agree on where
        // a cell lies.
        std::string prefab = PrefabWriter::Write(set, layouts);
        jobs.emplace_back(set.prefab + ".yaml", [prefab] { return std::vector<uint8_t>(prefab.begin(), prefab.end()); });
    }
    for (const auto& s : reader.sounds())
        jobs.emplace_back(SoundPath(s.name), [&s] { return WavFile::Encode(Synth::Render(s, WavFile::kSampleRate)); });
    for (const auto& p : reader.pictures()) {
        if (p.kind == PictureEntry::Kind::Hud) {
            // Each job takes a copy of this lambda, which ends with the loop pass; p refers to an
            // entry the reader owns and stays valid.
            auto hud = [&p](HudPainter::State state) {
                // Drawn at their reference size like the sheets: the same cap.
                const double scale = SheetLayout::kMaxScale;
                // Rounded up, so a fractional size keeps its last, partly covered pixel.
                Canvas c(static_cast<int>(std::ceil(p.width * scale)), static_cast<int>(std::ceil(p.height * scale)));
                cairo_scale(c.cr(), scale, scale);
                HudPainter::Paint(c.cr(), p.drawing, p.width, p.height, state);
                return c.png();
            };
            if (HudPainter::IsButton(p.drawing)) {
                const std::string base = "Textures/GUI/" + p.name;
                jobs.emplace_back(base + "_hover.png", [hud] { return hud(HudPainter::State::Hover); });
                jobs.emplace_back(base + "_normal.png", [hud] { return hud(HudPainter::State::Normal); });
                jobs.emplace_back(base + "_pressed.png", [hud] { return hud(HudPainter::State::Pressed); });
            } else {
                jobs.emplace_back(PicturePath(p), [hud] { return hud(HudPainter::State::Normal); });
            }
            continue;
        }
        auto draw = [&p](PicturePainter::State state) {
            const double scale = 2;
            // A size of 64 gives a square of 128 pixels; a fraction of a pixel is cut off.
            int px = static_cast<int>(p.size * scale);
            Canvas c(px, px);
            cairo_scale(c.cr(), scale, scale);
            PicturePainter::Paint(c.cr(), p, state);
            return c.png();
        };
        if (p.kind == PictureEntry::Kind::Inventory) {
            jobs.emplace_back(InventoryIconPath(p.name, "norm"), [draw] { return draw(PicturePainter::State::Normal); });
            jobs.emplace_back(InventoryIconPath(p.name, "hov"), [draw] { return draw(PicturePainter::State::Hovered); });
            jobs.emplace_back(InventoryIconPath(p.name, "pres"), [draw] { return draw(PicturePainter::State::Pressed); });
        } else {
            jobs.emplace_back(PicturePath(p), [draw] { return draw(PicturePainter::State::Normal); });
        }
    }
    for (const auto& m : reader.menuPictures()) {
        // A picture without variants is drawn once, with a default MenuVariant. The list ends with
        // this loop pass, so the jobs copy v but refer to m.
        const std::vector<MenuVariant> variants = m.variants.empty() ? std::vector<MenuVariant>{MenuVariant{}} : m.variants;
        for (const MenuVariant& v : variants)
            jobs.emplace_back(m.file + v.suffix + ".png", [&m, v] {
                if (m.outSize <= 0) {
                    Canvas c(m.width, m.height);
                    MenuPainter::Paint(c.cr(), m, v);
                    return c.png();
                }
                // Drawn at the size it is shown, so a small icon stays crisp.
                Canvas c(m.outSize, m.outSize);
                // A width of 256 shown at 64 gives a scale of 0.25.
                const double scale = static_cast<double>(m.outSize) / m.width;
                cairo_scale(c.cr(), scale, scale);
                MenuPainter::Paint(c.cr(), m, v);
                return c.png();
            });
    }
    if (preview)
        jobs.emplace_back("preview.png", [&reader, &painter] { return PreviewSheet::Render(reader.sheetSets(), painter); });

    // Sized up front, so each job writes to a slot of its own and the threads need no lock.
    std::vector<std::vector<uint8_t>> results(jobs.size());
    std::vector<std::string> errors(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // fetch_add gives each index to one thread only; a thread ends at its first index past the
        // last job.
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            try {
                results[i] = jobs[i].second();
            } catch (const std::exception& e) {
                // An exception that left a thread's function would end the program, so its text is
                // kept and thrown again after the join.
                errors[i] = jobs[i].first + ": " + e.what();
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp turns into 1. The calling thread works
    // too, so a count of 4 starts three more.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The first failed job in list order gives the message; the files ahead of it have already
        // gone to out.
        if (!errors[i].empty()) throw std::runtime_error(errors[i]);
        out.write(jobs[i].first, results[i]);
    }
}

bool ArtGenerator::Run(const Options& o, Diagnostics& diag, std::ostream& log) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(o.input, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".yaml") files.push_back(it->path());
    if (ec) {
        diag.error(o.input, 0, "cannot read the folder: " + ec.message());
        return false;
    }
    // Directory order is unspecified; sorting fixes the order of messages and jobs.
    std::sort(files.begin(), files.end());
    DescriptionReader reader(diag);
    for (const auto& f : files) {
        // Named from the folder above content/, so messages read content/art/...
        fs::path folder = fs::absolute(o.input).lexically_normal();
        // A closing slash leaves an empty last part, which would put the base one level too low.
        // Both /work/content/art and /work/content/art/ give the base /work.
        if (folder.filename().empty()) folder = folder.parent_path();
        fs::path base = folder.parent_path().parent_path();
        const std::string name = fs::absolute(f).lexically_normal().lexically_relative(base).generic_string();
        constexpr std::uintmax_t kMaxDescriptionBytes = 1 << 20;  // a description is a page or two
        if (fs::file_size(f, ec) > kMaxDescriptionBytes) {
            diag.error(name, 0, "larger than 1 MB; not a description");
            continue;
        }
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        reader.read(text.str(), name);
    }
    // Runs after the last file, as a sheet may name a sound or a character described in a later
    // one.
    reader.check();
    if (!diag.empty()) return false;
    OutputTree out(o.output);
    try {
        Generate(reader, out, o.preview);
        // Reached only when no job failed; otherwise the exception from Generate skips it.
        out.finish();
    } catch (const std::exception& e) {
        diag.error(o.output, 0, e.what());
        return false;
    }
    log << "artgen: " << out.written().size() << " files, " << out.changed() << " changed\n";
    return true;
}

}  // namespace artgen
