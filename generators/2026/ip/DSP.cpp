// 4.09 DSP: the budget law's expenditure lines (record 10) with their split
// by funding source (record 11). Each line is sent under the number that the
// suite keeps for its expenditure key in RELACIONAMENTO_TCE_I and stamps on
// the appropriations (DESORC.COD_RELACIONAMENTO_TCE): this file renumbers
// them before it reads them.
// Records: registro10 (the expenditure line), registro11 (its funding source).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"
#include "generators/common/TMedidorFases.h"

namespace DSP_ {

using CamposCds::campo;
using CamposCds::valor;

// The six-digit nature (category, group, modality, element) of a nature
// written with dots, from the TABCATEC row of `alias`.
QString natureza(const QString& alias)
{
    const QString c = alias + QStringLiteral(".CATEC");
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 1) || SUBSTRING(%1 FROM 3 FOR 1) || SUBSTRING(%1 FROM 5 FOR 2) "
                          "|| SUBSTRING(%1 FROM 8 FOR 2)")
        .arg(c);
}

// The expenditure key of the appropriation DS before its nature.
const QString kChave = QStringLiteral("DS.PODER || DS.ORGAO || DS.UNIDADE || DS.FUNCAO || DS.SUBFUNCAO || "
                                      "DS.PROGRAMA || DS.PROJATIV || ");

const QString kUnidade = QStringLiteral("COALESCE(TU.CODTCE, DS.ORGAO || '0' || DS.UNIDADE)");

// The body's court code as an integer ("00" when it has none).
QString orgao(const QString& codaudesp)
{
    return QString::number(Somente_Numeros(codaudesp).toLongLong());
}

// The key of a DSP line, its values compared as IS NOT DISTINCT FROM does:
// a null only with a null, texts without their trailing blanks.
QString chaveLinha(TClientDataSet& cds)
{
    QString r;
    for (const char* nome : {"CODDESPESA", "CODFUNCAO", "CODSUBFUNCAO", "CODPROGRAMA", "IDACAO", "CODUNIDADE"}) {
        const TField& f = cds.FieldByName(QString::fromLatin1(nome));
        r += f.IsNull() ? QString(QChar(0x1e)) : CamposCds::comoComparado(f.AsString());
        r += QChar(0x1f);
    }
    return r;
}

// The expenditure line: the current row of CdsAux; `emendas` are the keys
// of the lines a municipal amendment is spent on.
void registro10(TdmGERA2026& dm, const QString& codigo, const QSet<QString>& emendas)
{
    const QString emenda = emendas.contains(chaveLinha(dm.CdsAux)) ? QStringLiteral("1") : QStringLiteral("2");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, orgao(campo(dm.CdsAux, "CODIGOORGAO")))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "CODUNIDADE"))
                        + Formata_Campo(QStringLiteral("TF"), 2, campo(dm.CdsAux, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(dm.CdsAux, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 4, campo(dm.CdsAux, "CODPROGRAMA"))
                        + Formata_Campo(QStringLiteral("TF"), 4, campo(dm.CdsAux, "IDACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, QStringLiteral(" "))
                        + Formata_Campo(QStringLiteral("TF"), 6, campo(dm.CdsAux, "NATUREZADESPESA"))
                        + Formata_Campo(QStringLiteral("TF"), 1, emenda)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "VLTOTALRECURSO")),
                    true);
}

// A funding source of the line: the current row of CdsAux1.
void registro11(TdmGERA2026& dm)
{
    const QString codFonte = campo(dm.CdsAux1, "CODFONTERECURSOS");
    if (codFonte.size() < 7)
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO"), QStringLiteral("O CODIGO INFORMADO É INVÁLIDO."),
                       QStringLiteral("INFORMAR EM: CONFIGURAÇÕES - FONTE DE RECURSOS."), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(dm.CdsAux1, "CODDESPESA1"))
                        + Formata_Campo(QStringLiteral("IN"), 7, codFonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "VALORFONTE")),
                    true);
}

} // namespace DSP_

void TdmGERA2026::Renumerar_Despesas_IP()
{
    using namespace DSP_;
    // The benchmark's meter tells these writes apart from the file's reads.
    const TMedicao medicao(medidor, IMedidorFases::TFase::Formatacao, "Renumerar_Despesas_IP");
    // The keys are numbered again 1, 2, 3 ... in ascending order and every
    // appropriation takes its key's number; all of it or nothing. A key
    // with a missing part numbers nothing (it could never be matched).
    const QString chave = kChave + natureza(QStringLiteral("TC"));
    const QString naturezaPartes = QStringLiteral("(SELECT FIRST 1 ") + natureza(QStringLiteral("TP"))
                                   + QStringLiteral(" FROM TABCATEC TP WHERE TP.CATEGORIA = DS.CATEGORIA "
                                                    "AND TP.GRUPO = DS.GRUPO AND TP.MODALIDADE = DS.MODALIDADE "
                                                    "AND TP.ELEMENTO = DS.ELEMENTO AND TP.DESDOBRO = DS.DESDOBRO)");
    const QString numero = QStringLiteral("(SELECT MIN(R.COD) FROM RELACIONAMENTO_TCE_I R WHERE R.DESPESA = ") + kChave
                           + naturezaPartes + QStringLiteral(")");
    Executar_Reparo({
        {QStringLiteral("DELETE FROM RELACIONAMENTO_TCE_I WHERE DESPESA IS NOT NULL"), {}},
        {QStringLiteral("INSERT INTO RELACIONAMENTO_TCE_I (COD, DESPESA) "
                        "SELECT ROW_NUMBER() OVER (ORDER BY K.DESPESA), K.DESPESA FROM "
                        "(SELECT DISTINCT ")
             + chave
             + QStringLiteral(" AS DESPESA FROM DESORC DS LEFT JOIN TABCATEC TC ON TC.PK_TABCATEC = DS.FK_TABCATEC) K "
                              "WHERE K.DESPESA IS NOT NULL AND NOT EXISTS "
                              "(SELECT 1 FROM RELACIONAMENTO_TCE_I R WHERE R.DESPESA = K.DESPESA)"),
         {}},
        // An appropriation whose number stays is not written again: no new
        // version of the row for every run.
        {QStringLiteral("UPDATE DESORC DS SET DS.COD_RELACIONAMENTO_TCE = ") + numero
             + QStringLiteral(" WHERE DS.COD_RELACIONAMENTO_TCE IS DISTINCT FROM ") + numero,
         {}},
    });
}

QSet<QString> TdmGERA2026::Emendas_Municipais_IP()
{
    using namespace DSP_;
    // The appropriations that a municipal amendment is spent on: same unit,
    // function, sub-function, program, action, application code and federal
    // source; each under the key of the line it belongs to.
    QSet<QString> r;
    try {
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA, DS.FUNCAO AS CODFUNCAO, "
                                      "DS.SUBFUNCAO AS CODSUBFUNCAO, DS.PROGRAMA AS CODPROGRAMA, DS.PROJATIV AS IDACAO, ")
                           + kUnidade
                           + QStringLiteral(" AS CODUNIDADE FROM EP_EMENDA E "
                                            "JOIN EP_DOTACAO ED ON ED.FK_EP_EMENDA = E.PK_EP_EMENDA "
                                            "JOIN TABACAO A ON A.PK_TABACAO = ED.FK_TABACAO "
                                            "JOIN VINCODIGO V ON V.PK_VINCODIGO = ED.FK_VINCODIGO "
                                            "JOIN VINGRUPO G ON G.PK_VINGRUPO = V.FK_VINGRUPO "
                                            "JOIN FONTE_STN F ON F.PK_FONTE_STN = ED.FK_FONTE_STN "
                                            "JOIN DESORC DS ON DS.CODLO = ED.CODLO AND DS.FUNCAO = ED.FUNCAO "
                                            "AND DS.SUBFUNCAO = ED.SUBFUNCAO AND DS.PROGRAMA = ED.PROGRAMA "
                                            "AND DS.PROJATIV = A.PROJATIV AND DS.ACAO = A.ACAO "
                                            "AND DS.VINGRUPO = G.VINGRUPO AND DS.VINCODIGO = V.VINCODIGO "
                                            "AND DS.FONTE_STN = F.FONTE_STN "
                                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DS.PODER || DS.ORGAO || DS.UNIDADE "
                                            "WHERE E.ESFERA_ORIGEM = 'MUNICIPAL'"),
                       CdsAux2);
        for (; !CdsAux2.Eof(); CdsAux2.Next())
            r.insert(chaveLinha(CdsAux2));
        CdsAux2.Close();
    } catch (...) {
        // The flags stay "2" when the amendments cannot be read.
        r.clear();
        try {
            CdsAux2.Close();
        } catch (...) {
        }
    }
    return r;
}

void TdmGERA2026::GeraIP_DSP()
{
    using namespace DSP_;
    if (!Abrir_Arquivo(QStringLiteral("4.09 DSP - Despesas do Orçamento")))
        return;
    Verificar_Funcional_Programatica();
    Renumerar_Despesas_IP();

    const QString fonte = SQL_Fonte_Recurso(QStringLiteral("DS"), false);
    Abrir_Consulta(QStringLiteral("SELECT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA, TE.CODAUDESP AS CODIGOORGAO, ")
                       + kUnidade
                       + QStringLiteral(" AS CODUNIDADE, DS.FUNCAO AS CODFUNCAO, DS.SUBFUNCAO AS CODSUBFUNCAO, "
                                        "DS.PROGRAMA AS CODPROGRAMA, DS.PROJATIV AS IDACAO, ")
                       + natureza(QStringLiteral("TC"))
                       + QStringLiteral(" AS NATUREZADESPESA, SUM(COALESCE(DS.DOTAC, 0)) AS VLTOTALRECURSO "
                                        "FROM DESORC DS "
                                        "LEFT JOIN TABCATEC TC ON TC.PK_TABCATEC = DS.FK_TABCATEC "
                                        "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = DS.EMPRESA "
                                        "LEFT JOIN RELACIONAMENTO_TCE_I R ON R.COD = DS.COD_RELACIONAMENTO_TCE "
                                        "AND R.DESPESA IS NOT NULL "
                                        "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DS.PODER || DS.ORGAO || DS.UNIDADE "
                                        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                   CdsAux);
    Abrir_Consulta(QStringLiteral("SELECT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA1, ") + fonte
                       + QStringLiteral(" AS CODFONTERECURSOS, SUM(COALESCE(DS.DOTAC, 0)) AS VALORFONTE "
                                        "FROM DESORC DS GROUP BY 1, 2 ORDER BY 1, 2"),
                   CdsAux1);
    const CamposCds::TLinhasPorChave fontes(CdsAux1, [this] { return campo(CdsAux1, "CODDESPESA1"); });
    const QSet<QString> emendas = Emendas_Municipais_IP();
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString codigo = campo(CdsAux, "CODDESPESA");
        DSP_::registro10(*this, codigo, emendas);
        for (const int recno : fontes.linhas(codigo)) {
            CdsAux1.setRecNo(recno);
            DSP_::registro11(*this);
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    Fechar_Arquivo();
}
