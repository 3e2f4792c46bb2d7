#pragma once

#include <initializer_list>

namespace vemora::server {

class Rooms;

/// Each installs the rules of a family of card games.
void addTienLen(Rooms& rooms);
void addSam(Rooms& rooms);
void addPhom(Rooms& rooms);
void addBaCay(Rooms& rooms);
void addLieng(Rooms& rooms);
void addMauBinh(Rooms& rooms);

inline void addCardGames(Rooms& rooms) {
    for (const auto add : {addTienLen, addSam, addPhom, addBaCay, addLieng, addMauBinh}) add(rooms);
}

}  // namespace vemora::server
