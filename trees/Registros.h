#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the tree files share: whole numbers stored as 4 little-endian bytes (two's complement), the
// same on every machine, and the rules a reader holds a file to before it builds a tree from it.
namespace Registros {

// Deeper trees are refused: every recursive walk of the program (drawing, traversals, destruction)
// must survive the trees it reads.
inline constexpr int ProfundidadMaxima = 4096;

// Whether a node may stand at the given level, the root's being 1. Insertion keeps every tree within
// it, so whatever the program builds it can also open again.
inline constexpr bool NivelAdmisible(int nivel)
{
    return nivel <= ProfundidadMaxima;
}
// Larger files are refused rather than read into memory.
inline constexpr std::int64_t MaximoRegistros = 1'000'000;

void EscribirEntero(std::ostream& salida, std::int32_t valor);
inline std::int32_t LeerEntero(const char* bytes)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

// A file's bytes, already in memory, read as a stream without a copy. The bytes must outlive it.
class EnMemoria : public std::streambuf
{
public:
    EnMemoria(const char* bytes, std::size_t tamano)
    {
        char* inicio = const_cast<char*>(bytes); // only ever read
        setg(inicio, inicio, inicio + tamano);
    }

protected:
    pos_type seekoff(off_type desplazamiento, std::ios_base::seekdir desde, std::ios_base::openmode) override
    {
        const off_type base = desde == std::ios_base::beg ? 0
            : desde == std::ios_base::cur                 ? gptr() - eback()
                                                          : egptr() - eback();
        const off_type destino = base + desplazamiento;
        if (destino < 0 || destino > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + destino, egptr());
        return pos_type(destino);
    }
    pos_type seekpos(pos_type posicion, std::ios_base::openmode modo) override
    {
        return seekoff(off_type(posicion), std::ios_base::beg, modo);
    }
};

// A tree file read in one pass, its records in order, in blocks. Links only point forward, so
// when record k is read it is known whether a link before it reached it, which link that is and how
// deep the record stands: its node is built then and put into that link. The rules: the file is a
// whole number of records, at most MaximoRegistros of them; every link is -1 (no child) or the
// number of a later record inside the file; no record is the child of two; no record reached from
// record 0 stands deeper than ProfundidadMaxima levels (record 0 is level 1). A written file always
// satisfies them, so no reading can loop, share a node or overflow a later walk's stack. Records
// that no link reaches are checked and left out of the tree.
//
// tamano is the record's size; Enlaces(bytes, enlaces) puts the record's Aridad links into enlaces
// and says whether the record is one the tree can hold; Nodo(bytes) makes the record's node and
// Hijo(node, i) is the node's link for enlaces[i]. The tree (empty for a zero-length file), or
// nothing when the file breaks a rule or cannot be read; then nothing of it is kept.
template<class N, std::size_t Aridad, class FnEnlaces, class FnNodo, class FnHijo>
std::optional<std::unique_ptr<N>> LeerArbol(std::istream& entrada, std::size_t tamano, FnEnlaces Enlaces, FnNodo Nodo,
                                            FnHijo Hijo)
{
    struct Lugar
    {
        std::unique_ptr<N>* Destino = nullptr; // the link the record's node goes into, once reached
        std::int32_t Nivel = 0; // its level when reached; -1 for the child of a record never reached
    };
    std::unique_ptr<N> raiz;
    std::vector<Lugar> lugares;
    // Where the stream can tell its length, a file that is too long or not whole records is refused
    // unread, and the places are sized once.
    const auto inicio = entrada.tellg();
    if (inicio != std::streampos(-1)) {
        entrada.seekg(0, std::ios::end);
        const auto fin = entrada.tellg();
        entrada.seekg(inicio);
        if (fin != std::streampos(-1)) {
            const auto largo = static_cast<std::int64_t>(fin - inicio);
            if (largo % static_cast<std::int64_t>(tamano) != 0
                || largo / static_cast<std::int64_t>(tamano) > MaximoRegistros)
                return std::nullopt;
            lugares.reserve(static_cast<std::size_t>(largo) / tamano);
        }
    }
    char bloque[1 << 15];
    const std::size_t largoBloque = sizeof bloque / tamano * tamano;
    std::size_t k = 0; // the record being read
    std::size_t alcanzados = 1; // records 0 .. alcanzados - 1 exist or are linked to
    std::int32_t enlaces[Aridad];
    for (;;) {
        entrada.read(bloque, static_cast<std::streamsize>(largoBloque));
        const auto leidos = static_cast<std::size_t>(entrada.gcount());
        if (leidos % tamano != 0 || k + leidos / tamano > static_cast<std::size_t>(MaximoRegistros))
            return std::nullopt;
        for (const char* bytes = bloque; bytes < bloque + leidos; bytes += tamano, ++k) {
            if (!Enlaces(bytes, enlaces))
                return std::nullopt;
            if (lugares.size() <= k)
                lugares.resize(k + 1);
            if (k == 0)
                lugares[0] = {&raiz, 1};
            const Lugar lugar = lugares[k];
            N* nodo = nullptr;
            if (lugar.Destino) {
                *lugar.Destino = Nodo(bytes);
                nodo = lugar.Destino->get();
            }
            for (std::size_t i = 0; i < Aridad; ++i) {
                const std::int32_t hijo = enlaces[i];
                if (hijo == -1)
                    continue;
                if (hijo < 0 || static_cast<std::size_t>(hijo) <= k || hijo >= MaximoRegistros)
                    return std::nullopt;
                const auto h = static_cast<std::size_t>(hijo);
                if (lugares.size() <= h)
                    lugares.resize(h + 1);
                if (lugares[h].Nivel != 0)
                    return std::nullopt;
                if (nodo) {
                    if (!NivelAdmisible(lugar.Nivel + 1))
                        return std::nullopt;
                    lugares[h] = {&Hijo(*nodo, i), lugar.Nivel + 1};
                } else {
                    lugares[h].Nivel = -1;
                }
                alcanzados = std::max(alcanzados, h + 1);
            }
        }
        if (leidos < largoBloque)
            break;
    }
    if (entrada.bad() || (k > 0 && alcanzados > k))
        return std::nullopt;
    return raiz;
}

} // namespace Registros
