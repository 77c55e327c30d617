// METAREAL: in December, the city hall's physical goals achieved by the
// actions of the multi-year plan in force at the end of the month, those of
// expense category 3 with December's achieved goal and no quadrimester field.
// Records: registro10 (an action).
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace METAREAL_ {

using CamposCds::campo;

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// An action: the current row of CdsAux, its checks logged first.
void registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString programa = campo(cds, "PROGRAMA");
    const QString orgao = campo(cds, "CODIGOORGAO");
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString funcao = campo(cds, "FUNCAO");
    const QString subfuncao = campo(cds, "SUBFUNCAO");
    const QString acao = campo(cds, "PROJATIV");
    const double meta = Arredonda(cds.FieldByName(QStringLiteral("INDICEDEZ")).AsFloat(), 2);
    const QString justificativa = campo(cds, "JUSTIF").left(1000);
    const QString onde = QStringLiteral("VERIFICAR MÓDULO PPA/LDO >> MENU LDO >> EVOLUÇÃO DOS INDICADORES E AÇÕES "
                                        "(ACUMULADO)");
    const QString ondePrograma = onde + QStringLiteral(". PROGRAMA: ") + programa;
    const auto falta = [&dm](bool semValor, const char* rotulo, const QString& resolver) {
        if (semValor)
            dm.Gravar_Log({QStringLiteral("(10) ") + QString::fromUtf8(rotulo), QStringLiteral("NÃO INFORMADO."),
                           resolver, false});
    };
    falta(vazio(programa), "CÓDIGO DO PROGRAMA", onde);
    falta(vazio(orgao), "CÓDIGO DO ÓRGÃO", ondePrograma);
    falta(vazio(unidade), "UNIDADE ORÇAMENTÁRIA", ondePrograma);
    falta(vazio(funcao), "CÓDIGO DA FUNÇÃO", ondePrograma);
    falta(vazio(subfuncao), "CÓDIGO DA SUBFUNÇÃO", ondePrograma);
    falta(vazio(acao), "CÓDIGO DA AÇÃO", ondePrograma);
    falta(meta == 0 && vazio(justificativa), "JUSTIFICATIVA", ondePrograma);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, orgao)
                        + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                        + Formata_Campo(QStringLiteral("ST"), 2, funcao)
                        + Formata_Campo(QStringLiteral("ST"), 3, subfuncao)
                        + Formata_Campo(QStringLiteral("ST"), 4, programa)
                        + Formata_Campo(QStringLiteral("ST"), 4, acao)
                        // No sub-action is kept.
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("VL"), 11, Formata_Valor(meta, 2))
                        + Formata_Campo(QStringLiteral("ST"), 1000, justificativa),
                    true);
}

} // namespace METAREAL_

void Escritores::GeraAM_METAREAL(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu == QLatin1String("12") && dm.FazPrefeitura) {
        // The actions in force at the end of the month, with their execution
        // row when they have one.
        dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT L.PK_PPA_ACOES, LPAD(E.CODAUDESP, 2, '0') AS CODIGOORGAO, "
                                         // An empty unit court code is no code: the units' file registers that
                                         // unit under its body, "0" and unit, and so every file names it.
                                         "COALESCE(NULLIF(TRIM(U.CODTCE), ''), A.ORGAO || '0' || A.UNIDADE) AS "
                                         "CODUNIDADE, L.FUNCAO, "
                                         "L.SUBFUNCAO, L.PROGRAMA, L.PROJATIV, COALESCE(X.INDICEDEZ, 0) AS INDICEDEZ, "
                                         "X.JUSTIF "
                                         "FROM PPA_LISTA_ACOES('A', :FIM) L "
                                         "INNER JOIN PPA_ACOES A ON A.PK_PPA_ACOES = L.PK_PPA_ACOES "
                                         "LEFT JOIN PPA_ACOES_EXEC X ON X.FK_PPA_ACOES = A.PK_PPA_ACOES AND X.DB = A.DB "
                                         "LEFT JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                                         "LEFT JOIN TABUNIDADE U ON U.CODLO = A.PODER || A.ORGAO || A.UNIDADE "
                                         "AND U.DB = A.DB "
                                         "WHERE A.EMPRESA = :EMPRESA AND L.CATEGORIA = '3'")
                              + dm.SQL_Da_Base(QStringLiteral("A"))
                              + QStringLiteral(" ORDER BY L.PROGRAMA, L.PROJATIV, L.PK_PPA_ACOES"),
                          dm.CdsAux,
                          {{QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, QStringLiteral("dd.MM.yyyy")))},
                           {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        for (; !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
            METAREAL_::registro10(dm);
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
