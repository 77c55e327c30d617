// 4.06 REC: the month's revenue collected per nature, transfer
// regularization and amendment (record 10) and per funding source with the
// documents it must carry (record 11).
// Unlike 2021: an amendment of kind 'C' is no kind of its own (it goes as
// "other", 3); the agreement is asked of the eleven agreement prefixes
// (not 1718113) on the sources 122, 123, 124 and 142 (not 163), under this
// year's advice. A deduction's sources are those of its own identifier, so
// two deductions of one nature never repeat each other's totals; a transfer
// year counts only on a regularization, in the nature's line as in its
// sources'.
// Records: the shared Registro10_Repasse and Registro11_Documentos of the
// layouts of three-digit sources.
#include "generators/2020/Registros2020.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REC_2020_ {

using namespace ReceitasMes;

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10_Repasse()}, {"11", &Registro11_Documentos()}});
}

const QStringList& Convenios()
{
    static const QStringList c = {QStringLiteral("171810"),  QStringLiteral("172810"), QStringLiteral("173810"),
                                  QStringLiteral("174801"),  QStringLiteral("176801"), QStringLiteral("241810"),
                                  QStringLiteral("242810"),  QStringLiteral("243810"), QStringLiteral("244801"),
                                  QStringLiteral("1321001"), QStringLiteral("1321005")};
    return c;
}

void GeraAM_REC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    Gravar_Receitas(dm, false, true, Convenios(), Chave_Fonte_Por_Identificador, Registro10_Repasse(),
                    Registro11_Documentos(), dm.CdsAux, dm.CdsAux1);
    dm.Fechar_Arquivo();
}

} // namespace REC_2020_
