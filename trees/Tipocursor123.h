#pragma once

#include "trees/Tipocursor.h"

#include <cstdint>
#include <ostream>

// One record of a 2-3 tree file: the fields of TipoCursor followed by the second key and the right
// child's record number. Here the inherited Der holds the middle child. Info2 is -1 for a node with
// one key. On disk, 20 bytes: Info, Izq, Der, Info2, Der2, each a little-endian signed 32-bit number.
//
// The base is private: this record is built from a plain record's fields and encoding, but it is not
// one, since its file record is 20 bytes and not 12. So outside this class no TipoCursor& to it and
// no TipoCursor copy of it can be formed, and nothing can write or read a 2-3 node as a 12-byte
// record by mistake; the base needs no virtual functions for it. Final, as a longer record derived
// from this one would open the same hole one level down.
class TipoCursor123 final : private TipoCursor
{
public:
    static constexpr int Tamano = 20;

    using TipoCursor::DarDer;
    using TipoCursor::DarInfo;
    using TipoCursor::DarIzq;
    using TipoCursor::FijarDer;
    using TipoCursor::FijarInfo;
    using TipoCursor::FijarIzq;

    std::int32_t DarInfo2() const { return Info2; }
    std::int32_t DarDer2() const { return Der2; }
    void FijarInfo2(std::int32_t valor) { Info2 = valor; }
    void FijarDer2(std::int32_t valor) { Der2 = valor; }

    void Escribir(std::ostream& salida) const;
    // Reads the record from its Tamano bytes.
    void Leer(const char* bytes);

private:
    std::int32_t Info2 = 0;
    std::int32_t Der2 = -1;
};
