// 5.05 REC: the month's revenue collected per nature (record 10) and per
// funding source with its mandatory documents (record 11).
// Unlike 2026, the funding sources carry their deduction's code, and a
// deduction that has a code lists only the sources of that code.
// Records: record 10 (the revenue per nature) is the module's
// Gravar_Receita_Arrecadada; registro11 (its funding sources, with their
// documents).
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/CamposCds.h"

namespace REC2025_ {

// A funding source of record `seq`: the current row of CdsAux1, signed as
// collected.
void registro11(TdmGERA2025& dm, const QString& seq, const QString& natureza)
{
    dm.Verificar_Detalhe_Receita(QStringLiteral("11"), natureza, dm.CdsAux1);
    dm.Gravar_Linha(dm.Linha_Detalhe_Receita(QStringLiteral("11"), seq, dm.CdsAux1, false), true);
}

} // namespace REC2025_

void TdmGERA2025::GeraAM_REC()
{
    using CamposCds::campo;
    Contador = 0;
    if (!Abrir_Arquivo(QStringLiteral("5.05 REC - Detalhamento das Receitas do Mês")))
        return;
    Verificar_Codigo_Receita();
    const TValores periodo = Valores_Receitas_Mes();
    Abrir_Consulta(SQL_Receitas_Arrecadadas(), CdsAux, periodo);
    Abrir_Consulta(QStringLiteral("SELECT tipoRegistro, deducaoReceita, identDeducao, naturezaReceita, "
                                  "codFontRecursos, codCo, tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, "
                                  "nroContratoOp, dataAssinaturaOp, SUM(valor) AS valor FROM (")
                       + SQL_Receitas_Mes(false, true, false)
                       + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
                                        "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
                   CdsAux1, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    int sequencia = 0;
    while (!CdsAux.Eof()) {
        const QString seq = QString::number(++sequencia);
        const QString deducao = campo(CdsAux, "DEDUCAORECEITA");
        const QString natureza = campo(CdsAux, "NATUREZARECEITA");
        // A deduction without a code takes the sources of every code.
        const QString ident = campo(CdsAux, "IDENTDEDUCAO");
        const bool porCodigo = deducao == QLatin1String("1") && !ident.trimmed().isEmpty();
        Gravar_Receita_Arrecadada(seq);
        ++Contador;
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            if (campo(CdsAux1, "DEDUCAORECEITA") != deducao || campo(CdsAux1, "NATUREZARECEITA") != natureza
                || (porCodigo && campo(CdsAux1, "IDENTDEDUCAO") != ident))
                continue;
            REC2025_::registro11(*this, seq, natureza);
            ++Contador;
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
