// 4.06 REC: the month's revenue collected per nature (record 10) and per
// funding source with the documents it must carry (record 11).
// Unlike 2020: record 10 has no transfer regularization, year or amendment,
// and the collections go by nature alone; the agreement is asked of sixteen
// agreement prefixes (174810 among them twice), under this year's advice
// that names them. A deduction's sources are those of its own identifier,
// so two deductions of one nature never repeat each other's totals.
// Records: the shared Registro10_Sem_Repasse and Registro11_Documentos.
#include "generators/2019/Registros2019.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REC_2019_ {

using namespace ReceitasMes;

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10_Sem_Repasse()}, {"11", &Registro11_Documentos()}});
}

const QStringList& Convenios()
{
    // In the court's order, the advice names them so.
    static const QStringList c = {
        QStringLiteral("171810"), QStringLiteral("172810"),  QStringLiteral("173810"),  QStringLiteral("174810"),
        QStringLiteral("176801"), QStringLiteral("176810"),  QStringLiteral("241810"),  QStringLiteral("242810"),
        QStringLiteral("243810"), QStringLiteral("244801"),  QStringLiteral("244810"),  QStringLiteral("1321001"),
        QStringLiteral("1321005"), QStringLiteral("171808"), QStringLiteral("174810"), QStringLiteral("241808")};
    return c;
}

void GeraAM_REC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    Gravar_Receitas(dm, false, false, Convenios(), Chave_Fonte_Da_Deducao, Registro10_Sem_Repasse(), Registro11_Documentos(),
                    dm.CdsAux, dm.CdsAux1);
    dm.Fechar_Arquivo();
}

} // namespace REC_2019_
