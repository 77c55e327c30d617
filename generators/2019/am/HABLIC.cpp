// 4.14 HABLIC: the bidders of the month's processes that won in them, with
// their registration and certificates (10), the members of a company's
// partnership (11) and the credentialing of suppliers (20, of the entity of
// code 0 only).
// Unlike 2020: the processes that came by adhesion too; a document of
// another kind than CPF or CNPJ is of kind 3; no bidder nor partner told
// for a missing document kind; a single partner is incomplete whatever his
// participation but 3, told as the file's own; the CVM pair is checked of
// every bidder.
#include "generators/2019/Registros2019.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoProcesso12.h"

namespace HABLIC_2019_ {

// The credentialing of empty values, one per entity of code 0.
void Registros20(TModuloGerador& dm)
{
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("t")),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, [&dm] { HabilitacaoAM::Registro20(dm); });
}

void GeraAM_HABLIC(TModuloGerador& dm)
{
    Escritores::GeraAM_HABLIC_Processo12(dm, &RESPONSAVEL_2019_::Sql_Do_Mes, &Registros20);
}

} // namespace HABLIC_2019_
