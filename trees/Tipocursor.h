#pragma once

#include <cstdint>
#include <istream>

// One record of a tree file: a node's element and the record numbers of its children (-1 for none).
// On disk, 12 bytes: Info, Izq, Der, each a little-endian signed 32-bit number. Escribir and Leer
// are not virtual: a class that extends the record derives from it privately (TipoCursor123), so no
// reference of this type can stand for a longer record.
class TipoCursor
{
public:
    static constexpr int Tamano = 12;

    std::int32_t DarInfo() const { return Info; }
    std::int32_t DarIzq() const { return Izq; }
    std::int32_t DarDer() const { return Der; }
    void FijarInfo(std::int32_t valor) { Info = valor; }
    void FijarIzq(std::int32_t valor) { Izq = valor; }
    void FijarDer(std::int32_t valor) { Der = valor; }

    void Escribir(std::ostream& salida) const;
    // Reads the record from its Tamano bytes.
    void Leer(const char* bytes);

private:
    std::int32_t Info = 0;
    std::int32_t Izq = -1;
    std::int32_t Der = -1;
};
