/*
 * Lets the base handle the first 12 bytes, then puts Info2 at byte 12 and Der2 at byte 16, both
 * ways.
 */
#include "trees/Tipocursor123.h"

#include "trees/Registros.h"

void TipoCursor123::Escribir(std::ostream& salida) const
{
    TipoCursor::Escribir(salida);
    Registros::EscribirEntero(salida, Info2);
    Registros::EscribirEntero(salida, Der2);
}

void TipoCursor123::Leer(const char* bytes)
{
    TipoCursor::Leer(bytes);
    Info2 = Registros::LeerEntero(bytes + TipoCursor::Tamano);
    Der2 = Registros::LeerEntero(bytes + TipoCursor::Tamano + 4);
}
