/*
 * Turns typed text into a doubly linked list of one-character tokens and checks whether it reads
 * as an acceptable expression. Cargar appends the characters through Agregar; Verificar then walks
 * the list once, judging tokens by their neighbours, the parenthesis depth and whether an operator
 * is still open. The forward links own the tokens, while the back links only point.
 */
#include "trees/Lista.h"

#include <utility>

bool EsDigito(char c)
{
    return c >= '0' && c <= '9';
}

// Plain range tests, so the answer does not depend on the locale.
bool EsLetra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool EsOperador(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool EsBlanco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

namespace {

bool EsOperando(char c)
{
    return EsDigito(c) || EsLetra(c);
}

// The characters beside a token; a missing neighbour is the zero character, which is in no class.
char Anterior(const Nodo& nodo)
{
    return nodo.Anterior ? nodo.Anterior->Info : '\0';
}

char Siguiente(const Nodo& nodo)
{
    return nodo.Siguiente ? nodo.Siguiente->Info : '\0';
}

} // namespace

Lista::~Lista()
{
    // The move empties the first token's link before that token is deleted, so each one goes alone
    // instead of releasing the rest recursively.
    while (Primero)
        Primero = std::move(Primero->Siguiente);
}

std::unique_ptr<Lista> Lista::Cargar(std::string_view texto)
{
    auto lista = std::make_unique<Lista>();
    for (char c : texto) {
        if (c == '\0')
            break;
        Agregar(*lista, c);
    }
    return lista;
}

void Lista::Agregar(Lista& lista, char c)
{
    auto nodo = std::make_unique<Nodo>();
    nodo->Info = c;
    Nodo* nuevo = nodo.get();
    if (!lista.Primero) {
        lista.Primero = std::move(nodo);
    } else {
        lista.Actual = lista.Ultimo;
        nuevo->Anterior = lista.Ultimo;
        lista.Ultimo->Siguiente = std::move(nodo);
    }
    lista.Ultimo = nuevo;
    ++lista.Cantidad;
    lista.Actual = nullptr;
}

// A k of 0 or less gives the first token, as the loop does not run.
Nodo* Lista::Posicionar(Lista& lista, std::int32_t k)
{
    lista.Actual = lista.Primero.get();
    for (std::int32_t i = 0; i < k && lista.Actual; ++i)
        lista.Actual = lista.Actual->Siguiente.get();
    return lista.Actual;
}

bool Lista::Verificar(Lista& lista)
{
    if (!lista.Primero || lista.Primero->Info != '(')
        return false;
    int p = 0; // parenthesis depth; may go below 0 on the way, only its final value counts
    bool o = false; // an operator was seen and its group has not closed yet
    for (lista.Actual = lista.Primero.get(); lista.Actual; lista.Actual = lista.Actual->Siguiente.get()) {
        const Nodo& token = *lista.Actual;
        const char c = token.Info;
        const bool ultimo = !token.Siguiente;
        if (c == '(')
            ++p;
        if (c == ')') {
            --p;
            o = false;
        }
        // In ((a+b)*c) the ')' after b clears o, so '*' is accepted. In (a+(b*c)) '+' sets o and
        // the inner '(' does not clear it, so '*' is refused.
        if (EsOperador(c)) {
            if (o)
                return false;
            o = true;
            if (ultimo)
                return false;
            const char antes = Anterior(token);
            const char despues = Siguiente(token);
            if (EsOperando(antes)) {
                if (!EsOperando(despues) && !(despues == '(' && p <= 1))
                    return false;
            } else if (antes == ')' && p >= 1) {
                // With a group on both sides, o is cleared so that the second may hold an operator
                // of its own, as in ((a+b)*(c+d)).
                if (despues == '(')
                    o = false;
            } else {
                return false;
            }
        }
        if (EsOperando(c)) {
            if (ultimo)
                return false;
            const char antes = Anterior(token);
            const char despues = Siguiente(token);
            if (!EsOperador(antes) && antes != '(')
                return false;
            if (!EsOperador(despues) && despues != ')')
                return false;
        }
        if (EsBlanco(c))
            return false;
    }
    return p == 0;
}
