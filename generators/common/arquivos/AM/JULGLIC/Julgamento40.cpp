/*
 * Logs each of the three judgement values that is blank and then writes the process's record 40 in
 * any case. A blank value therefore yields a log entry and still reaches the line, and Contador
 * grows by one per call whatever the checks found.
 */
#include "generators/common/arquivos/AM/JULGLIC/Julgamento40.h"

#include "core/FuncoesTexto.h"

void Homologados::Julgamento40(TModuloGerador& dm, const TTabela& tabela, const QString& proclic, const TValores& v)
{
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + proclic;
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    if (Texto_Em_Branco(v.data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.presenca))
        dm.Gravar_Log(
            {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.renuncia))
        dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
    ++dm.Contador;
}
