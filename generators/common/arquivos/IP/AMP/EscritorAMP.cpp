// Records: Registro10 (the action), Registro12 (its goals and resources).
#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace EscritorAMP {

// The inner join drops an action without a plan row and repeats one that has several, so callers
// remove the repeats with DISTINCT or UNION. The text ends before any WHERE, and conditions added
// to it rely on the aliases tpa and a.
QString Selecao_Acoes()
{
    return QStringLiteral("SELECT '2' AS POSSUISUBACAO, tpa.PROJATIV AS IDACAO, "
                          "SUBSTRING(tpa.NOME FROM 1 FOR 100) AS DESCACAO, "
                          "SUBSTRING(tpa.NOME FROM 1 FOR 230) AS FINALIDADEACAO, "
                          "SUBSTRING(tpa.INDICADOR FROM 1 FOR 50) AS PRODUTO, "
                          "SUBSTRING(tpa.UNIDADE FROM 1 FOR 15) AS UNIDADEMEDIDA "
                          "FROM TABPROJATIV tpa "
                          "INNER JOIN PPA_ACOES a ON a.FK_TABPROJATIV = tpa.PK_TABPROJATIV");
}

namespace {

using CamposCds::campo;
using CamposCds::valor;

// The actions of one kind of entry in force on :DATA: not excluded by a law
// in force by then.
QString acoes(const QString& condicao)
{
    // The condition is joined with AND and gets no parentheses here, so one with an OR at its top
    // level must bring its own. The exclusion is tested per plan row: an action with two rows, one
    // of them excluded, still comes through the other.
    return Selecao_Acoes() + QStringLiteral(" WHERE ") + condicao
           + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PPA_ACAOALT al "
                            "INNER JOIN PPA_CADASTRO c ON c.CODLEI = al.CODLEI "
                            "WHERE al.FK_PPA_ACOES = a.PK_PPA_ACOES AND al.SITUACAO = 'EX' "
                            "AND c.DTINIALT <= :DATA)");
}

// A text of blanks is given: only one without any character is missing.
bool vazio(const QString& texto) { return texto.isEmpty(); }

} // namespace

void Registro10(TModuloGerador& dm, const QString& idAcao)
{
    // A missing name is logged and the record is still written; the name is kept because the
    // purpose falls back on it.
    const QString descricao = campo(dm.CdsAux, "DESCACAO");
    if (vazio(descricao))
        dm.Gravar_Log({QStringLiteral("NOME DA AÇÃO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - FUNCIONAL PROGRAMÁTICA - "
                                      "AÇÃO. Nº Ação (Projeto Ativ.) : ")
                           + idAcao,
                       false});
    // The order of the fallbacks matters, since each one uses the value already settled before it.
    // With the name "OBRAS" and the other three columns empty, purpose and product both become
    // "OBRAS" and the unit "UNIDADE".
    QString finalidade = Remove_Quebra_Linha(campo(dm.CdsAux, "FINALIDADEACAO"));
    if (vazio(finalidade))
        finalidade = descricao;
    QString produto = campo(dm.CdsAux, "PRODUTO");
    if (vazio(produto))
        produto = finalidade;
    QString unidade = campo(dm.CdsAux, "UNIDADEMEDIDA");
    if (vazio(unidade))
        unidade = QStringLiteral("UNIDADE");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(dm.CdsAux, "POSSUISUBACAO"))
                        + Formata_Campo(QStringLiteral("TF"), 4, idAcao)
                        + Formata_Campo(QStringLiteral("ST"), 200, descricao)
                        + Formata_Campo(QStringLiteral("ST"), 500, finalidade)
                        + Formata_Campo(QStringLiteral("ST"), 50, produto)
                        + Formata_Campo(QStringLiteral("ST"), 15, unidade),
                    true);
    ++dm.Contador;
}

void Registro12(TModuloGerador& dm, TClientDataSet& cds, const QString& idAcao)
{
    // The body's code passes through an integer, so "02" becomes 2 before it is formatted, and an
    // empty or non-numeric code becomes 0.
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                    + Formata_Campo(QStringLiteral("TF"), 2,
                                    QString::number(campo(cds, "CODIGOORGAO").trimmed().toInt()))
                    + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
                    + Formata_Campo(QStringLiteral("TF"), 2, campo(cds, "CODFUNCAO"))
                    + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODSUBFUNCAO"))
                    + Formata_Campo(QStringLiteral("TF"), 4, campo(cds, "CODPROGRAMA"))
                    + Formata_Campo(QStringLiteral("TF"), 4, idAcao)
                    + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "IDSUBACAO"));
    // The four goals come before the four resources, each set from year 1 to 4; the arrays' order
    // is the order of the fields in the line.
    for (const char* meta : {"META1ANO", "META2ANO", "META3ANO", "META4ANO"})
        linha += Formata_Campo(QStringLiteral("VL"), 11, valor(cds, meta));
    for (const char* recurso : {"RECURSOS1ANO", "RECURSOS2ANO", "RECURSOS3ANO", "RECURSOS4ANO"})
        linha += Formata_Campo(QStringLiteral("VL"), 14, valor(cds, recurso));
    dm.Gravar_Linha(linha, true);
    ++dm.Contador;
}

// Opens the file, reads the actions once and lets the year's callbacks write the goals. Nothing is
// called back when the file can't be opened.
void Gerar(TModuloGerador& dm, const TAno& ano)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // New entries (NV) need no date, while included ones (IN) need a law in force by 1 January of
    // AnoAtu: for 2024, a law starting on 2024-01-01 counts and one starting on 2024-01-02 does
    // not. UNION also removes an action found by both halves or repeated within one.
    dm.Abrir_Consulta(acoes(QStringLiteral("a.TIPO_LANC = 'NV'")) + QStringLiteral(" UNION ")
                          + acoes(QStringLiteral("a.TIPO_LANC = 'IN' AND a.CODLEI IN "
                                                 "(SELECT c.CODLEI FROM PPA_CADASTRO c WHERE c.DTINIALT <= :DATA)"))
                          + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6"),
                      dm.CdsAux, {{QStringLiteral("DATA"), Variant(QDate(dm.AnoAtu.toInt(), 1, 1))}});
    // This callback and fim may be left empty. The goals callback is called without a test, so a
    // TAno must set it: calling an empty std::function throws.
    if (ano.preparar)
        ano.preparar();
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString idAcao = campo(dm.CdsAux, "IDACAO");
        Registro10(dm, idAcao);
        // The callback must leave CdsAux open and on its row, because this loop is still walking
        // it; the goals need a dataset of their own.
        ano.metas(idAcao);
        dm.Proximo_Registro();
    }
    // Runs before the empty-file test, so lines written here count as content.
    if (ano.fim)
        ano.fim();
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace EscritorAMP
