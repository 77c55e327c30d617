// 5.06 ARC: the month's revenue reversals per nature, transfer year and
// amendment type (record 20) and per funding source (record 21).
// Records: registro20 (the reversal per nature), registro21 (its funding
// sources, with their documents).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace ARC_ {

// A reversal goes unsigned: the file says by its record type what it is.
QString semSinal(TClientDataSet& cds, const char* campo)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(campo)).AsFloat(), 2).remove(QLatin1Char('-'));
}

QString texto(TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString();
}

// The reversal per nature: the current row of CdsAux3, numbered `seq`.
void registro20(TdmGERA2026& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString deducao = texto(cds, "DEDUCAORECEITA");
    const QString ident = texto(cds, "IDENTDEDUCAO");
    dm.Verificar_Codigo_Deducao(deducao, ident);
    if (texto(cds, "REGULARIZACAOREPASSE") == QLatin1String("1") && texto(cds, "ANOREPASSE").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) EXERCÍCIO DE REFERÊNCIA DO REPASSE"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("TF"), 1, deducao)
                        + Formata_Campo(QStringLiteral("ST"), 2, ident)
                        + Formata_Campo(QStringLiteral("ST"), 8, texto(cds, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, semSinal(cds, "VALOR")),
                    true);
}

// A funding source of record `seq`: the current row of CdsAux4, unsigned.
void registro21(TdmGERA2026& dm, const QString& seq, const QString& natureza)
{
    dm.Verificar_Detalhe_Receita(QStringLiteral("21"), natureza, dm.CdsAux4);
    dm.Gravar_Linha(dm.Linha_Detalhe_Receita(QStringLiteral("21"), seq, dm.CdsAux4, true), true);
}

} // namespace ARC_

void TdmGERA2026::GeraAM_ARC()
{
    using ARC_::texto;
    Contador = 0;
    if (!Abrir_Arquivo(QStringLiteral("5.06 ARC - Detalhamento das Correções de Receitas")))
        return;
    Verificar_Codigo_Receita();
    const TValores periodo = Valores_Receitas_Mes();
    Abrir_Consulta(SQL_Receitas_Mes(true, false, false), CdsAux3, periodo);
    Abrir_Consulta(QStringLiteral("SELECT tipoRegistro, deducaoReceita, naturezaReceita, codFontRecursos, codCo, "
                                  "tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, nroContratoOp, "
                                  "dataAssinaturaOp, anoRepasse, tipoEmenda, SUM(valor) AS valor FROM (")
                       + SQL_Receitas_Mes(true, true, false)
                       + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                                        "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"),
                   CdsAux4, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
    int sequencia = 0;
    for (; !CdsAux3.Eof(); CdsAux3.Next()) {
        const QString seq = QString::number(++sequencia);
        const QString deducao = texto(CdsAux3, "DEDUCAORECEITA");
        const QString natureza = texto(CdsAux3, "NATUREZARECEITA");
        const QString ano = texto(CdsAux3, "ANOREPASSE");
        const QString emenda = texto(CdsAux3, "TIPOEMENDA");
        ARC_::registro20(*this, seq);
        ++Contador;
        // A detail without a transfer year belongs to the record 20 without one.
        for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next()) {
            if (texto(CdsAux4, "DEDUCAORECEITA") != deducao || texto(CdsAux4, "NATUREZARECEITA") != natureza
                || texto(CdsAux4, "ANOREPASSE") != ano || texto(CdsAux4, "TIPOEMENDA") != emenda)
                continue;
            ARC_::registro21(*this, seq, natureza);
            ++Contador;
        }
    }
    CdsAux3.Close();
    CdsAux4.Close();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
