// 4.11 REGLIC: the municipal decrees that regulate procurement dated in the
// month (10) and the municipality's rules for micro and small companies (20).
// Unlike 2021: record 20 is written, once per row of the placeholder
// selection (the suite holds no source for it), with the checks of its
// blank answers.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/REGLIC/NormaMicroempresas.h"
#include "generators/common/arquivos/AM/REGLIC/REGLIC.h"

namespace REGLIC_2020_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return NormaMicroempresas::Tabelas();
}

} // namespace REGLIC_2020_

void TdmGera2020::GeraAM_REGLIC()
{
    if (!Abrir_Arquivo())
        return;
    if (!FazPrefeitura) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Escritores::Gravar_Decretos_Mes(*this);
    NormaMicroempresas::Gravar_Normas_Sem_Origem(*this);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

void TdmGera2020::Para_Cada_Sem_Origem(const std::function<void()>& porLinha)
{
    Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                        + SQL_Da_Base(QStringLiteral("t")),
                    {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, porLinha);
}
