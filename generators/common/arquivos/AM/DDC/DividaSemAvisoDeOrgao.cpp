// DDC: the laws of the month's debts (10), the debts registered in the
// month (20), every debt's month (30) and the pension fund's balance (40),
// over the shared walk; a blank body code is sent without a log row, a debt
// of another origin than 1 or 2 has the subtype "0" (a number).
#include "generators/common/arquivos/AM/DDC/DividaSemAvisoDeOrgao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/DDC/DividaComLeis.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace DividaSemAvisoDeOrgao_ {

using CamposCds::campo;

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

QString abertura(TClientDataSet& cds, const char* tipo)
{
    return f("TF", 2, QString::fromLatin1(tipo)) + f("ST", 2, campo(cds, "ORGAO"));
}

// A law of the month: its date is also the publication's.
void registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString lei = CamposCds::data(cds, "LEI_DATA");
    dm.Gravar_Linha(abertura(cds, "10") + f("ST", 6, campo(cds, "LEI")) + f("DS", 8, lei) + f("DS", 8, lei), true);
}

// A debt registered in the month, its law only when it has one.
void registro20(TModuloGerador& dm, TClientDataSet& cds)
{
    const bool comLei = campo(cds, "LEI_EXISTE") == QLatin1String("S");
    dm.Gravar_Linha(abertura(cds, "20") + Escritores::Contrato_DDC(cds)
                        + f("IN", 1, comLei ? QStringLiteral("1") : QStringLiteral("2"))
                        + f("ST", 6, comLei ? campo(cds, "LEI") : QString())
                        + f("DS", 8, comLei ? CamposCds::data(cds, "LEI_DATA") : QString())
                        + f("ST", 1000, campo(cds, "OBJETO")) + f("ST", 500, campo(cds, "DESCRICAO")),
                    true);
}

// A debt's month: the movements' sums come absolute, the balances signed.
void registro30(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString origem = campo(cds, "ORIGEM");
    const bool cancelou = Arredonda(cds.FieldByName(QStringLiteral("CANCELAMENTO")).AsFloat(), 2) != 0;
    QString linha = abertura(cds, "30") + Escritores::Contrato_DDC(cds)
                    + f("ST", 2, campo(cds, "TIPOLANCAMENTO").rightJustified(2, QLatin1Char('0')))
                    + f("IN", 1,
                        origem == QLatin1String("1") || origem == QLatin1String("2") ? origem : QStringLiteral("0"))
                    + f("IN", 1, campo(cds, "TIPODOC")) + f("ST", 14, Somente_Numeros(campo(cds, "DOCUMENTO")))
                    + f("ST", 500, cancelou ? campo(cds, "JUSTIFICATIVA") : QString());
    for (const char* valor :
         {"ANTERIOR", "CONTRATACAO", "AMORTIZACAO", "CANCELAMENTO", "ENCAMPACAO", "ATUALIZACAO", "ATUAL"})
        linha += f("VL", 14, CamposCds::valorArredondado(cds, valor));
    dm.Gravar_Linha(linha, true);
}

} // namespace DividaSemAvisoDeOrgao_

void Escritores::GeraAM_DDC_Sem_Aviso_De_Orgao(TModuloGerador& dm, TListasRemessa& listas,
                                               const char* tiposAtualizacao)
{
    using namespace DividaSemAvisoDeOrgao_;
    Escritores::GeraAM_DDC_Registros(dm, listas,
                                     {.registro10 = [&dm](TClientDataSet& cds) { registro10(dm, cds); },
                                      .registro20 = [&dm](TClientDataSet& cds) { registro20(dm, cds); },
                                      .registro30 = [&dm](TClientDataSet& cds) { registro30(dm, cds); },
                                      .tiposAtualizacao = tiposAtualizacao});
}
