// The checks of the works-contract execution file's records.
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"

#include "generators/common/modulo/CamposCds.h"

void ExecucaoObras::Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro)
{
    using CamposCds::campo;
    const bool r10 = registro == 10;
    const QString prefixo = r10 ? QStringLiteral("(10) ") : QStringLiteral("(20) ");
    const QString obras =
        QStringLiteral("MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS");
    const QString daObra = QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM");
    struct TCheck {
        const char* coluna;
        QString legenda, descricao, resolver;
        bool registro20So = false;
    };
    const TCheck checks[] = {
        {"COD_UNIDADE", QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + campo(cds, "CONTRATO_KWIM"),
         QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS")},
        {"EXERCICIOLICITACAO",
         r10 ? QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO") : QStringLiteral("EXERCÍCIO DO PROCESSO"), daObra,
         QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras},
        {"NROPROCESSOLICITATORIO",
         r10 ? QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO") : QStringLiteral("NÚMERO DO PROCESSO"), daObra,
         QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras},
        {"TIPOPROCESSO", QStringLiteral("TIPO DO PROCESSO"), daObra, QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras,
         true},
        {"LINK_OBRA", QStringLiteral("LINK DE PUBLICAÇÃO DOS DOCUMENTOS"), daObra, QStringLiteral("INFORMAR EM: ") + obras},
    };
    for (const TCheck& c : checks)
        if ((!c.registro20So || !r10) && campo(cds, c.coluna).trimmed().isEmpty())
            dm.Gravar_Log({prefixo + c.legenda, c.descricao, c.resolver, false});
}
