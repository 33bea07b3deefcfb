#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// One token of an expression: one character of the typed text (8-bit, Latin-1).
struct Nodo
{
    char Info = 0;
    std::unique_ptr<Nodo> Siguiente; // the next token; empty for the last one
    Nodo* Anterior = nullptr; // the previous token; empty for the first one; not owning
};

// The token list of one expression, one token per character, and the checker that decides whether
// the syntax tree may be built from it. The list owns its tokens.
struct Lista
{
    std::unique_ptr<Nodo> Primero;
    Nodo* Actual = nullptr; // the cursor; Verificar and Posicionar move it, neither keeps it
    Nodo* Ultimo = nullptr;
    std::int32_t Cantidad = 0;

    Lista() = default;
    // Releases the tokens one after the other, so a long text cannot exhaust the stack.
    ~Lista();
    Lista(const Lista&) = delete;
    Lista& operator=(const Lista&) = delete;

    // A fresh list with one token per character of texto, up to its first zero character.
    static std::unique_ptr<Lista> Cargar(std::string_view texto);
    // Appends one token; the cursor is left empty.
    static void Agregar(Lista& lista, char c);
    // Puts the cursor on the token with 0-based index k and returns it; empty when k lies past the end.
    static Nodo* Posicionar(Lista& lista, std::int32_t k);

    // The expression checker. Its rules, and nothing else, decide what is accepted: they refuse
    // some fully parenthesised expressions, such as (a+(b*c)), and let some other texts pass, such
    // as (a+b). or (a). Whether a tree can then be built is ArbSin::Armable's answer.
    static bool Verificar(Lista& lista);
};

// The character classes of the checker, on single bytes. Letters are the ASCII ones only.
bool EsDigito(char c);
bool EsLetra(char c);
bool EsOperador(char c);
bool EsBlanco(char c);
