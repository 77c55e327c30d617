// 5.01 IDE of the works package: the entity, the exercise and the month.
// Unlike 2024: the municipality is the one chosen on the window, and an
// entity without CNPJ is sent to the general parameters' register of the
// entities.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"

void TdmGera2023::GeraOBRA_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Entidade(
        {.municipio = CodMunENT,
         .larguraOrgao = 3,
         .campos =
             [this] { return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu) + Formata_Campo(QStringLiteral("IN"), 2, mesAtu); },
         .vazio = true,
         .resolverSemCnpj = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA "
                                           "DADOS DA ENTIDADE. ENTIDADE:  ")});
}
