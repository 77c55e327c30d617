// Annex VIII of 2022: the 2021 annex with the year's texts of lines 4 and
// 30, its revenue and expense joins kept within one client base, and a
// surplus of 10 % of the previous year's revenue.
#include "annexes/2022/TdmAnexos2022.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2022_AnexoVIII_ {

void trocaTexto(TClientDataSet& t, int linha, const char* texto)
{
    if (!t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return;
    t.Edit();
    t.FieldByName(QStringLiteral("DESCRICAO")).setAsString(QString::fromUtf8(texto));
    t.Post();
    t.First();
}

} // namespace TdmAnexos2022_AnexoVIII_

void TdmAnexos2022::montaLinhasAnexoVIIIDoAno()
{
    using namespace TdmAnexos2022_AnexoVIII_;
    montaLinhasAnexoVIII();
    const QString anexo = QStringLiteral("VIII");
    trocaTexto(*quadros().tabela(anexo, QStringLiteral("I")), 8,
               "4 - DEVOLUÇÃO DE RECURSOS DO FUNDEB, RECEBIDOS EM ATRASO, PARA AS CONTAS DE ORIGEM DOS RECURSOS "
               "(CONSULTA 1.047.710)");
    trocaTexto(*quadros().tabela(anexo, QStringLiteral("VII")), 1,
               "30 - VALOR DO SUPERÁVIT PERMITIDO NO EXERCICIO ANTERIOR (10% DO VALOR RECEBIDO DE RECEITA)");
}

TdmAnexos2021::TRegrasAnexoVIII TdmAnexos2022::regrasAnexoVIII() const
{
    return {true, 10};
}
