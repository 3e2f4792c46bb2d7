#pragma once

#include <optional>
#include <string>

namespace vemora {

/// The protected credential storage. Where the system has none, values last for the run; they never reach a file.
class Secrets {
public:
    virtual ~Secrets() = default;

    virtual std::optional<std::string> get(const std::string& name) = 0;
    virtual void set(const std::string& name, const std::string& value) = 0;
};

}  // namespace vemora
