#pragma once
// A profile for the engine's own tests: the file rules of re-encoding and
// emptying on, and three types: one whose clean run sets the movement lock of
// the client base's row, one that moves the journal lock, one without a lock.
#include "generators/common/TPerfilAno.h"

namespace PerfilMotor {

enum { tMovimento = 0, tDiario = 1, tSemTrava = 2 };

inline TPerfilAno Perfil()
{
    TPerfilAno p;
    p.codificacao = TCodificacaoSaida::AnsiEntaoIso88591;
    p.esvaziarComErros = true;
    p.extensaoPacote = QStringLiteral(".zip");
    p.travas.movimento = TTravaMovimento::LinhaDaBase;
    p.travas.tiposMovimento = {tMovimento};
    p.travas.textoMovimento = QStringLiteral(
        "As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão bloqueadas.\r"
        "Esse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    p.travas.tiposDiario = {tDiario};
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    p.tipos.resize(3);
    return p;
}

} // namespace PerfilMotor
