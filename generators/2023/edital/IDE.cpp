// 5.01 IDE of the procurement notices: the entity, the exercise and month
// and the submission, its sequence of three characters as typed.
// Unlike 2024: the entity without CNPJ is sent to the general parameters'
// register of the entities.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"

void TdmGera2023::GeraEDITAL_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Gravar_Identificacao_Entidade(
        {.municipio = CodMunENT,
         .larguraOrgao = 3,
         .campos = [this] {
             return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu) + Formata_Campo(QStringLiteral("IN"), 2, mesAtu);
         },
         .vazio = true,
         .depois = Formata_Campo(QStringLiteral("ST"), 3, nroSeqRemessaMes.trimmed()),
         .resolverSemCnpj = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS "
                                    "DA ENTIDADE. ENTIDADE:  ")});
}
