/*
 * Reads the pay table file afresh on every request and hands back one game's section, with helpers
 * that turn its numbers into ints and short labels.
 */
#include "art/games/pay_tables.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vemora::art {

Value payTable(const Catalogue& catalogue, std::string_view game) {
    std::ifstream file(catalogue.payTablesFile());
    const auto tables = Value::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!tables || !tables->contains(game)) {
        throw std::runtime_error("no pay table for " + std::string(game) + " in '" + catalogue.payTablesFile() + "'");
    }
    return (*tables)[game];
}

int whole(const Value& number) {
    return static_cast<int>(number.toInteger().value_or(0));
}

// Only full thousands are shortened: 5000 gives 5K, but 1500 stays 1500.
std::string shortAmount(int amount) {
    return amount >= 1000 && amount % 1000 == 0 ? std::to_string(amount / 1000) + "K" : std::to_string(amount);
}

}  // namespace vemora::art
