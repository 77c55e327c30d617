#pragma once
// A profile's generation type with its writers: each writer opens its file
// with its item's text unless the year gives the writer a title of its own.
#include "generators/common/perfil/TPerfilAno.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The writers' own titles by file code.
using TTitulosEscritores = std::vector<std::pair<QString, QString>>;

// `t` with its writers in `ordem` (file codes; empty: the order of its check list).
TTipoGeracaoAno Tipo_Geracao(TTipoGeracaoAno t, const TTitulosEscritores& titulos = {}, const QStringList& ordem = {});
