/*
 * Fills the table in two passes: the result rows are first indexed by trimmed key, then each line
 * looks up its FILTRO in that index and its VALOR is written. The table's cursor ends at Eof.
 */
#include "annexes/2022/PreenchimentoExato2022.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

#include <map>

namespace PreenchimentoExato2022_ {

Decimal centavos(const Decimal& v)
{
    // Ties go away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35.
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

// A null amount counts as zero, so adding to an empty VALOR gives just the new amount.
Decimal dinheiro(const TField& f)
{
    return f.IsNull() ? Decimal() : f.AsDecimal();
}

} // namespace PreenchimentoExato2022_

void preencheChaveExata2022(TClientDataSet& tabela, TDataSet& resultado, const TPreenchimento& plano)
{
    namespace L = PreenchimentoExato2022_;
    // A key met twice keeps its first row, as the prefix step would.
    std::map<QString, Decimal> linhas;
    {
        TField& chave = resultado.FieldByName(plano.colunaChave);
        TField& valor = resultado.FieldByName(QStringLiteral("VALOR"));
        for (resultado.First(); !resultado.Eof(); resultado.Next()) {
            linhas.emplace(chave.AsString().trimmed(), L::dinheiro(valor));
        }
    }
    TField& filtro = tabela.FieldByName(QStringLiteral("FILTRO"));
    TField& valor = tabela.FieldByName(QStringLiteral("VALOR"));
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        QString chave = filtro.AsString().trimmed();
        // Lines without a key, and those whose filter is a CALC formula, are left as they are.
        if (chave.isEmpty() || chave.startsWith(QLatin1String("CALC")))
            continue;
        // Dots go from the line's key only, so "1321.04" looks for "132104" and the result must
        // bring its keys undotted.
        if (plano.semPontos)
            chave.remove(QLatin1Char('.'));
        const auto it = linhas.find(chave);
        // A line with no result row keeps the VALOR it had; it is not set to zero.
        if (it == linhas.end())
            continue;
        tabela.Edit();
        // With 100.00 in the line and 25.50 in the row, soma gives 125.50; otherwise 25.50
        // replaces the 100.00.
        const Decimal novo = plano.soma ? L::dinheiro(valor) + it->second : it->second;
        valor.setAsCurrency(plano.arredonda ? L::centavos(novo) : novo);
        tabela.Post();
    }
}
