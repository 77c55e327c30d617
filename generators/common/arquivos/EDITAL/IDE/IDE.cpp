// 5.01 IDE of the procurement notices: the entity, the exercise and month
// and the submission, its sequence of three characters as typed.
#include "generators/common/arquivos/EDITAL/IDE/IDE.h"

#include "core/Funcoes.h"

void Escritores::GeraEDITAL_IDE(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Gravar_Identificacao_Entidade(
        {.municipio = dm.CodMunENT,
         .larguraOrgao = 3,
         .campos = [&dm] {
             return Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu) + Formata_Campo(QStringLiteral("IN"), 2, dm.mesAtu);
         },
         .vazio = true,
         .depois = Formata_Campo(QStringLiteral("ST"), 3, dm.nroSeqRemessaMes.trimmed()),
         .resolverSemCnpj = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS "
                                           "DA ENTIDADE. ENTIDADE:  ")});
}
