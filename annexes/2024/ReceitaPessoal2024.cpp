#include "annexes/2024/ReceitaPessoal2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldDefs.h"

void preencheReceitaPessoal2024(TClientDataSet& quadro, TDataSet& resultado)
{
    const TPreenchimento plano =
        TPlanosAnexos2024::preenchimento(QStringLiteral("VII"), QStringLiteral("III")).value_or(TPreenchimento{});
    TClientDataSet ordenado;
    ordenado.FieldDefs().Add(plano.colunaChave, TFieldType::ftString, 200);
    ordenado.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
    ordenado.CreateDataSet();
    ordenado.setLogChanges(false);
    TField& chave = resultado.FieldByName(plano.colunaChave);
    TField& valor = resultado.FieldByName(QStringLiteral("VALOR"));
    for (resultado.First(); !resultado.Eof(); resultado.Next()) {
        ordenado.Append();
        ordenado.FieldByName(plano.colunaChave).setAsString(chave.AsString().trimmed());
        if (valor.IsNull())
            ordenado.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal());
        else
            ordenado.FieldByName(QStringLiteral("VALOR")).setAsCurrency(valor.AsDecimal());
        ordenado.Post();
    }
    ordenado.setIndexFieldNames(plano.colunaChave);
    TQuadrosAnexo::preenche(quadro, ordenado, plano);
}
