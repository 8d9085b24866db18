#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace QV {

// A platform back end behind a manager: it is handed the manager's receiver
// id and the back end's settings, and answers through the library's messages.
class AbstractBackendConnector {
public:
    virtual ~AbstractBackendConnector() = default;
    virtual void Init(int32_t receiverIdentifier, const std::map<std::string, std::string>& backendData) = 0;
};

}  // namespace QV
