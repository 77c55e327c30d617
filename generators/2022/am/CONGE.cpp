// 5.45 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's default
// bank account (31), the rendering of accounts recorded in the month, last
// exercise's database first (40), and the administrative measures started
// in the month (50); the sponsor, the beneficiary and the account holder go
// to the persons file.
// Unlike 2023: an amendment's updated counterpart is the agreement's own,
// without the amendments' counterparts; an instalment's checks name its
// payments by "commitment/liquidation".
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2022_ {

namespace CC = ConveniosConcedidos;

// 2023's tables but record 20's counterpart, the agreement's value as
// record 10 reads it.
const CC::TTabelas& Tabelas_Do_Ano()
{
    static const CC::TTabelas t = [] {
        CC::TTabelas r = CC::Tabelas_Com_Codigo();
        for (TCampo<CC::TValoresRegistro>& campo : r.registro20)
            if (QLatin1String(campo.nome) == QLatin1String("vlAtualizContrapConv"))
                campo.valor = CC::Campos10::contrapartida;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CC::Descrever(Tabelas_Do_Ano());
}

void registro20(TdmGera2022& dm, TClientDataSet& cds)
{
    CC::Registro20(dm, cds, Tabelas_Do_Ano());
}

void registro30(TdmGera2022& dm, TClientDataSet& cds, const QString& seq)
{
    const CC::TTabelas& t = Tabelas_Do_Ano();
    CC::Gravar_Linha(t.registro30,
                     {.dm = dm,
                      .cds = cds,
                      .entidade = dm.CodigoSicom,
                      .seq = seq,
                      .parcela = CC::Parcela(dm, cds, QStringLiteral(". Emp/Liq: ") + CamposCds::campo(cds, "EMPLIQ"))});
}

// 2023's records, record 20 from the year's table, record 30's checks
// naming the payments.
const CC::TRegistrosAno<TdmGera2022>& Registros()
{
    static const CC::TRegistrosAno<TdmGera2022> r = [] {
        CC::TRegistrosAno<TdmGera2022> a = CC::Registros_Com_Pessoas<TdmGera2022>(false);
        a.registro20 = registro20;
        a.registro30 = registro30;
        return a;
    }();
    return r;
}

} // namespace CONGE_2022_

void TdmGera2022::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar_Do_Mes(*this, CONGE_2022_::Registros());
    Fechar_Arquivo();
}
