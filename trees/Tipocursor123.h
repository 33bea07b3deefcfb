#pragma once

#include "Tipocursor.h"

#include <cstdint>
#include <ostream>

// One record of a 2-3 tree file: the fields of TipoCursor followed by the second key and the right
// child's record number. Here the inherited Der holds the middle child. Info2 is -1 for a node with
// one key. On disk, 20 bytes: Info, Izq, Der, Info2, Der2, each a little-endian signed 32-bit number.
class TipoCursor123 : public TipoCursor
{
public:
    static constexpr int Tamano = 20;

    std::int32_t DarInfo2() const { return Info2; }
    std::int32_t DarDer2() const { return Der2; }
    void FijarInfo2(std::int32_t valor) { Info2 = valor; }
    void FijarDer2(std::int32_t valor) { Der2 = valor; }

    void Escribir(std::ostream& salida) const;
    // Reads the record from its Tamano bytes.
    void Leer(const char* bytes);

protected:
    std::int32_t Info2 = 0;
    std::int32_t Der2 = -1;
};
