#pragma once
// The shared routines every window and data module calls.
#include "core/ChaveAcesso.h"
#include "core/FuncoesBD.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"

#include <QString>

// One field of a court file, followed by DM's field separator (empty while
// no generator has set it, or with no DM at all).
QString Formata_Campo(const QString& Tipo, int Tamanho, const QString& Valor);
// The same appended to `linha`: a line built field by field without a text
// for each field.
void Formata_Campo(QString& linha, QStringView Tipo, int Tamanho, const QString& Valor);
