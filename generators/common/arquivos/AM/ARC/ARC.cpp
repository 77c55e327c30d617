// 5.06 ARC: the month's revenue reversals per nature, transfer year and
// amendment type (record 20) and per funding source (record 21), a
// deduction's sources those of its own identifier.
// Records: registro20 (the reversal per nature), registro21 (its funding
// sources, with their documents).
#include "generators/common/arquivos/AM/ARC/ARC.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace ARC_ {

using CamposCds::campo;

// A reversal goes unsigned: the file says by its record type what it is.
QString semSinal(TClientDataSet& cds, const char* coluna)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(coluna)).AsFloat(), 2).remove(QLatin1Char('-'));
}

// The reversal per nature: the current row of CdsAux3, numbered `seq`.
void registro20(TModuloGerador& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString deducao = campo(cds, "DEDUCAORECEITA");
    const QString ident = campo(cds, "IDENTDEDUCAO");
    dm.Verificar_Codigo_Deducao(deducao, ident);
    if (campo(cds, "REGULARIZACAOREPASSE") == QLatin1String("1") && campo(cds, "ANOREPASSE").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) EXERCÍCIO DE REFERÊNCIA DO REPASSE"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("TF"), 1, deducao)
                        + Formata_Campo(QStringLiteral("ST"), 2, ident)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, semSinal(cds, "VALOR")),
                    true);
}

// A funding source of record `seq`: the current row of CdsAux4, unsigned.
void registro21(TModuloGerador& dm, const QString& seq, const QString& natureza)
{
    dm.Verificar_Detalhe_Receita(QStringLiteral("21"), natureza, dm.CdsAux4);
    dm.Gravar_Linha(dm.Linha_Detalhe_Receita(QStringLiteral("21"), seq, dm.CdsAux4, true), true);
}

} // namespace ARC_

void Escritores::GeraAM_ARC(TModuloGerador& dm)
{
    using ARC_::campo;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Codigo_Receita();
    const TModuloGerador::TValores periodo = dm.Valores_Receitas_Mes();
    dm.Abrir_Consulta(dm.SQL_Receitas_Mes(true, false, false, true), dm.CdsAux3, periodo);
    dm.Abrir_Consulta(QStringLiteral("SELECT tipoRegistro, deducaoReceita, naturezaReceita, codFontRecursos, codCo, "
                                     "tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, nroContratoOp, "
                                     "dataAssinaturaOp, anoRepasse, tipoEmenda, identDeducao, SUM(valor) AS valor "
                                     "FROM (")
                          + dm.SQL_Receitas_Mes(true, true, false, false)
                          + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 "
                                           "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14"),
                      dm.CdsAux4, periodo);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
    int sequencia = 0;
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        const QString seq = QString::number(++sequencia);
        const QString deducao = campo(dm.CdsAux3, "DEDUCAORECEITA");
        const QString ident = campo(dm.CdsAux3, "IDENTDEDUCAO");
        const QString natureza = campo(dm.CdsAux3, "NATUREZARECEITA");
        const QString ano = campo(dm.CdsAux3, "ANOREPASSE");
        const QString emenda = campo(dm.CdsAux3, "TIPOEMENDA");
        ARC_::registro20(dm, seq);
        ++dm.Contador;
        // A detail without a transfer year belongs to the record 20 without
        // one; a deduction's are those of its own identifier, so two
        // deductions of one nature never repeat each other's.
        for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
            if (campo(dm.CdsAux4, "DEDUCAORECEITA") != deducao || campo(dm.CdsAux4, "IDENTDEDUCAO") != ident
                || campo(dm.CdsAux4, "NATUREZARECEITA") != natureza
                || campo(dm.CdsAux4, "ANOREPASSE") != ano || campo(dm.CdsAux4, "TIPOEMENDA") != emenda)
                continue;
            ARC_::registro21(dm, seq, natureza);
            ++dm.Contador;
        }
    }
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
