// 5.46 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2025: record 31 checks the bank, agency and account digit under
// their own captions; record 50 does not check the measures' start; the
// sponsor, the beneficiary and the account holder go to the persons file.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"
#include "generators/common/Convenios.h"
#include "generators/common/ConveniosConcedidos.h"

namespace CONGE_2024_ {

using CamposCds::data;
using Convenios::Falta;
using namespace ConveniosConcedidos;

const TRegras kRegras{false, false};

// The agreement that records 20 to 50 begin with.
QString Convenio(const char* registro, const QString& entidade, TClientDataSet& cds)
{
    return Inicio(registro, entidade, cds) + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTASSI"));
}

void registro10(TdmGERA2024& dm, TClientDataSet& cds)
{
    dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF_INC"));
    dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF_BEN"));
    const TConvenio c = ConveniosConcedidos::Convenio(dm, cds);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.codigo)
                        + Formata_Campo(QStringLiteral("ST"), 2, Entidade(cds))
                        + Formata_Campo(QStringLiteral("ST"), 8, c.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 30, c.numero) + Campos_Convenio(c, cds),
                    true);
}

void registro20(TdmGERA2024& dm, TClientDataSet& cds)
{
    const TAditamento a = Aditamento(dm, cds);
    dm.Gravar_Linha(Convenio("20", Entidade(cds), cds) + Campos_Aditamento(a, cds), true);
}

// `seq` ties the instalment to its accounts in record 31.
void registro30(TdmGERA2024& dm, TClientDataSet& cds, const QString& seq)
{
    const TParcela p = Parcela(dm, cds);
    dm.Gravar_Linha(Convenio("30", dm.CodigoSicom, cds) + Campos_Parcela(p, seq, cds), true);
}

// An account without any digit has no check digit either.
void registro31(TdmGERA2024& dm, TClientDataSet& cds, const QString& seq)
{
    dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF"));
    TConta c = Conta(dm, cds, kRegras);
    if (Somente_Numeros(CamposCds::campo(cds, "CONTA")).isEmpty())
        c.digitoConta.clear();
    dm.Gravar_Linha(Linha_Conta(c, seq, cds), true);
}

// `anterior`: the row is of the previous exercise's database, and says so.
// The rendering is always reported as done (field 8 "1"), so its date,
// result, analyst's CPF and post always go and are checked.
void registro40(TdmGERA2024& dm, TClientDataSet& cds, bool anterior)
{
    const TPrestacao p = Prestacao(cds, anterior);
    Verificar_Parcela_Prestacao(dm, p);
    const TErro erro{dm, "(40) "};
    erro("DATA DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(data(cds, "DTPRESTACAO")), p.descricao, kOndePrestacao);
    erro("RESULTADO DA ANÁLISE DA PRESTAÇÃO DE CONTAS", Falta(p.resultado), p.descricao, kOndePrestacao);
    Verificar_Prazos_Prestacao(dm, p);
    Verificar_Analista_Prestacao(dm, p);
    dm.Gravar_Linha(Convenio("40", dm.CodigoSicom, cds) + Campos_Prestacao(p, cds), true);
}

void registro50(TdmGERA2024& dm, TClientDataSet& cds)
{
    dm.Gravar_Linha(Convenio("50", dm.CodigoSicom, cds) + Campos_Medidas(Medidas(dm, cds, kRegras)), true);
}

} // namespace CONGE_2024_

void TdmGERA2024::GeraAM_CONGE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.46 CONGE - Convênios e Instrumentos Congêneres")))
        return;
    using namespace CONGE_2024_;
    ConveniosConcedidos::Gravar(*this, {false, registro10, registro20, registro30, registro31, registro40, registro50});
    Fechar_Arquivo();
}
