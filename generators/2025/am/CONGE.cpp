// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2026: no instrument type; record 10 opens with the agreement's code;
// record 31 drops the check digit of an account without digits; record 40
// also checks the rendering's date and result.
// Records: registro10 (the agreement), registro20 (its amendment), registro30
// (the instalment paid), registro31 (the beneficiary's account of it),
// registro40 (the rendering of accounts), registro50 (the measures taken).
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"
#include "generators/common/Convenios.h"
#include "generators/common/ConveniosConcedidos.h"

namespace CONGE_ {

using CamposCds::data;
using Convenios::Falta;
using namespace ConveniosConcedidos;

// The agreement that records 20 to 50 begin with.
QString Convenio(const char* registro, const QString& entidade, TClientDataSet& cds)
{
    return Inicio(registro, entidade, cds) + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTASSI"));
}

void registro10(TdmGERA2025& dm, TClientDataSet& cds)
{
    const TConvenio c = ConveniosConcedidos::Convenio(dm, cds);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.codigo)
                        + Formata_Campo(QStringLiteral("ST"), 2, Entidade(cds))
                        + Formata_Campo(QStringLiteral("ST"), 8, c.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 30, c.numero)
                        + Formata_Campo(QStringLiteral("ST"), 50, c.objeto.left(50))
                        + Formata_Campo(QStringLiteral("DS"), 8, c.assinatura)
                        + Formata_Campo(QStringLiteral("DS"), 8, c.publicacao)
                        + Formata_Campo(QStringLiteral("ST"), 11, c.cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, c.cargo)
                        + Formata_Campo(QStringLiteral("ST"), 500, c.objeto)
                        + Formata_Campo(QStringLiteral("DS"), 8, c.inicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, c.fim)
                        + Formata_Campo(QStringLiteral("ST"), 1, c.forma)
                        + Formata_Campo(QStringLiteral("ST"), 1, c.tipoIncentivador)
                        + Formata_Campo(QStringLiteral("ST"), 14, c.docIncentivador)
                        + Formata_Campo(QStringLiteral("ST"), 3, c.parcelas)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALORCONTRAPARTIDA"))
                        + Formata_Campo(QStringLiteral("ST"), 1, c.tipoBeneficiario)
                        + Formata_Campo(QStringLiteral("ST"), 14, c.docBeneficiario),
                    true);
}

void registro20(TdmGERA2025& dm, TClientDataSet& cds)
{
    const TAditamento a = Aditamento(dm, cds);
    dm.Gravar_Linha(Convenio("20", Entidade(cds), cds) + Formata_Campo(QStringLiteral("ST"), 2, a.termo)
                        + Formata_Campo(QStringLiteral("ST"), 500, a.alteracao)
                        + Formata_Campo(QStringLiteral("DS"), 8, a.assinaturaTermo)
                        + Formata_Campo(QStringLiteral("DS"), 8, a.fim)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VLATUALIZADO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VLCONTRAPARTIDA")),
                    true);
}

// `seq` ties the instalment to its accounts in record 31.
void registro30(TdmGERA2025& dm, TClientDataSet& cds, const QString& seq)
{
    const TParcela p = Parcela(dm, cds);
    dm.Gravar_Linha(Convenio("30", dm.CodigoSicom, cds) + Formata_Campo(QStringLiteral("ST"), 3, p.parcela)
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPAG"))
                        + Formata_Campo(QStringLiteral("ST"), 20, seq)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR"))
                        + Formata_Campo(QStringLiteral("DS"), 8, p.prazo),
                    true);
}

// An account without any digit has no check digit either.
void registro31(TdmGERA2025& dm, TClientDataSet& cds, const QString& seq)
{
    const TConta c = Conta(dm, cds);
    const bool comConta = !Somente_Numeros(CamposCds::campo(cds, "CONTA")).isEmpty();
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 20, seq)
                        + Formata_Campo(QStringLiteral("IN"), 3, c.banco)
                        + Formata_Campo(QStringLiteral("ST"), 6, c.agencia)
                        + Formata_Campo(QStringLiteral("ST"), 2, c.digitoAgencia)
                        + Formata_Campo(QStringLiteral("ST"), 12, c.numeroConta)
                        + Formata_Campo(QStringLiteral("ST"), 2, comConta ? c.digitoConta : QString())
                        + Formata_Campo(QStringLiteral("ST"), 1, c.tipoTitular)
                        + Formata_Campo(QStringLiteral("ST"), 14, c.docTitular)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR")),
                    true);
}

// `anterior`: the row is of the previous exercise's database, and says so.
// The rendering is always reported as done (field 8 "1"), so its date,
// result, analyst's CPF and post always go and are checked.
void registro40(TdmGERA2025& dm, TClientDataSet& cds, bool anterior)
{
    const TPrestacao p = Prestacao(cds, anterior);
    const QString prestacao = data(cds, "DTPRESTACAO");
    const TErro erro{dm, "(40) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(p.unidade), p.descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(p.numero), kNaoInformado, kOnde);
    erro("DATA DA ASSINATURA DO CONVÊNIO", Falta(p.assinatura), p.descricao, kOnde);
    erro("NÚMERO DA PARCELA", Falta(p.parcela), p.descricao, QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO"));
    erro("DATA DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(prestacao), p.descricao, kOndePrestacao);
    erro("RESULTADO DA ANÁLISE DA PRESTAÇÃO DE CONTAS", Falta(p.resultado), p.descricao, kOndePrestacao);
    erro("DATA DA CIÊNCIA DOS FATOS", p.resultado == QLatin1String("3") && Falta(p.ciencia), p.descricao,
         kOndePrestacao);
    erro("NOVA DATA FINAL PARA PRESTAÇÃO DE CONTAS DA PARCELA", p.prorrogacao == QLatin1String("1") && Falta(p.novoPrazo),
         p.descricao, kOndePrestacao);
    erro("NÚMERO DO CPF DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(p.cpf), p.descricao,
         kOndePrestacao);
    erro("CARGO DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(p.cargo), p.descricao,
         kOndePrestacao + kVerCargo);
    dm.Gravar_Linha(Convenio("40", dm.CodigoSicom, cds) + Formata_Campo(QStringLiteral("ST"), 3, p.parcela)
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPAG"))
                        + Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1"))
                        + Formata_Campo(QStringLiteral("DS"), 8, prestacao)
                        + Formata_Campo(QStringLiteral("ST"), 1, p.resultado)
                        + Formata_Campo(QStringLiteral("DS"), 8, p.ciencia)
                        + Formata_Campo(QStringLiteral("ST"), 1, p.prorrogacao)
                        + Formata_Campo(QStringLiteral("DS"), 8, p.novoPrazo)
                        + Formata_Campo(QStringLiteral("ST"), 11, p.cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, p.cargo),
                    true);
}

void registro50(TdmGERA2025& dm, TClientDataSet& cds)
{
    const TMedidas m = Medidas(dm, cds);
    dm.Gravar_Linha(Convenio("50", dm.CodigoSicom, cds) + Formata_Campo(QStringLiteral("ST"), 500, m.medidas)
                        + Formata_Campo(QStringLiteral("DS"), 8, m.inicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, m.fim)
                        + Formata_Campo(QStringLiteral("ST"), 1, m.resultado)
                        + Formata_Campo(QStringLiteral("ST"), 11, m.cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, m.cargo),
                    true);
}

} // namespace CONGE_

void TdmGERA2025::GeraAM_CONGE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.34 CONGE – Convênios e Instrumentos Congêneres")))
        return;
    ConveniosConcedidos::Gravar(
        *this, {false, [this](TClientDataSet& cds) { CONGE_::registro10(*this, cds); },
                [this](TClientDataSet& cds) { CONGE_::registro20(*this, cds); },
                [this](TClientDataSet& cds, const QString& seq) { CONGE_::registro30(*this, cds, seq); },
                [this](TClientDataSet& cds, const QString& seq) { CONGE_::registro31(*this, cds, seq); },
                [this](TClientDataSet& cds, bool anterior) { CONGE_::registro40(*this, cds, anterior); },
                [this](TClientDataSet& cds) { CONGE_::registro50(*this, cds); }});
    Fechar_Arquivo();
}
