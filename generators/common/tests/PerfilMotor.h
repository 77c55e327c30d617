#pragma once
// A profile for the engine's own tests: the file rules of re-encoding and
// emptying on, and three types with their files: one whose clean run sets the
// movement lock of the client base's row, one that moves the journal lock, one
// without a lock.
#include "generators/common/perfil/TPerfilAno.h"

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
    // A package is whole with every file of its type's list.
    p.tipos[tMovimento].itens = {QStringLiteral("5.01 IDE - Identificação da Remessa"),
                                 QStringLiteral("5.02 ORGAO - Órgão"),
                                 QStringLiteral("5.03 EMP - Detalhamento dos Empenhos do Mês")};
    p.tipos[tDiario].itens = {QStringLiteral("5.01 IDE - Identificação da Remessa"),
                              QStringLiteral("5.02 BALANCETE - Balancete Contábil")};
    p.tipos[tSemTrava].itens = {QStringLiteral("5.01 IDE - Identificação da Remessa"),
                                QStringLiteral("5.02 LICOBRAS - Licitação de Obras e Serviços de Engenharia")};
    p.tipos[tMovimento].pacote = {.pasta = QStringLiteral("ACOMP_MENS/"),
                                  .nome = QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}")};
    p.tipos[tDiario].pacote = {.pasta = QStringLiteral("BALANCETE/"),
                               .nome = QStringLiteral("BALANCETE_{municipio}_{orgao}_{mes}_{ano}")};
    p.tipos[tSemTrava].pacote = {.pasta = QStringLiteral("OBRA/"),
                                 .pastaDocumentos = QStringLiteral("DOCUMENTOS_OBRA/"),
                                 .nome = QStringLiteral("OBRA_{codMunicipio}_{orgao}_{mes}_{ano}"),
                                 .nomeDocumentos = QStringLiteral("OBRA_ANEXOS_{codMunicipio}_{orgao}_{mes}_{ano}")};
    return p;
}

} // namespace PerfilMotor
