// 4.03 BALANCETE: the trial balance of the month, the balances of
// SICOM_MG_SALDOS rebuilt first, then a record 10 per account and its
// current-account details, on the shared rebuild and file with the details
// without CO parts.
// Unlike 2021: eighteen detail types, 11 to 28 (no 29, 30, 31: such an
// account gets its record 10 alone); type 11 carries the sub-element before
// its source and checks it; type 16 carries and asks for its source whatever
// its attribute; the bank account of types 17, 22 and 28 is DESCON's court
// code alone; type 24 names the receiving body for the city hall and the
// conceding one elsewhere, the unit by the movement's budget unit; the
// earlier commitments come from the stored document GAVRO_RESTOS.XML (found
// by the suite's number, a document without rows leaves their units and
// number empty); in January 2020 a carried commitment of source 159 or 259
// continues the previous exercise's detail of its old source.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/BALANCETE/BALANCETE/DetalhesTipos11a28.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

namespace BALANCETE_2020_ {

const QString kContaAberturas = QStringLiteral("631100000");

// The sources of 2020 that took the place of the old ones, and the old ones
// a carried commitment's closing detail may keep.
const QStringList kFontesNovas = {QStringLiteral("159"), QStringLiteral("259")};
const QStringList kFontesAntigas = {QStringLiteral("148"), QStringLiteral("149"), QStringLiteral("150"),
                                    QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("248"),
                                    QStringLiteral("249"), QStringLiteral("250"), QStringLiteral("251"),
                                    QStringLiteral("252")};
const QStringList kGruposAntigos = {QStringLiteral("048"), QStringLiteral("049"), QStringLiteral("050"),
                                    QStringLiteral("051"), QStringLiteral("052")};

// The movement booked on the 2020 detail: the other side takes the amount.
void Trocar(const Decimal& d0, const Decimal& c0, Decimal& d, Decimal& c)
{
    if (!d0.isZero())
        c = d0;
    if (!c0.isZero())
        d = c0;
}

} // namespace BALANCETE_2020_

QString TdmGera2020::Consulta_Fundo_Saldos() const
{
    return DetalhesTipos11a28::Consulta_Fundo();
}

QString TdmGera2020::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    return DetalhesTipos11a28::Campos(tipo, modo);
}

TdmGera2020::TChaveContaCorrente TdmGera2020::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    return DetalhesTipos11a28::Chave(*this, tipo, coluna, ctx);
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2020::Consulta_Detalhe(int tipo, bool atual)
{
    return DetalhesTipos11a28::Consulta(*this, tipo, atual);
}

void TdmGera2020::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    DetalhesTipos11a28::Validar_Linha(*this, tipo, linha);
}

bool TdmGera2020::Restos_Abertos()
{
    return DetalhesTipos11a28::Restos_Abertos(*this);
}

TModuloBalancete::TRestosAbertos TdmGera2020::Restos_Da_Conta()
{
    return DetalhesTipos11a28::Restos_Da_Conta(*this);
}

bool TdmGera2020::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    return DetalhesTipos11a28::Buscar_Resto(*this, ndoc, ano, resto);
}

void TdmGera2020::Iniciar_Mes_Saldos()
{
    using namespace BALANCETE_2020_;
    fontesAnteriores = false;
    detalhesEncerramentoAnterior.clear();
    aberturasFontesAnteriores.clear();
    if (AnoAtu != QLatin1String("2020") || mesAtu != QLatin1String("01") || !DM)
        return;
    // Without the previous exercise's database the change is not made, and
    // the user is told.
    bool aberta = false;
    try {
        aberta = DM->AbreConexaoAnoAnterior(QStringLiteral("2019"), QStringLiteral("1"), false);
    } catch (const std::exception&) {
        aberta = false;
    }
    if (!aberta) {
        Avisar_Base_Anterior(2019);
        return;
    }
    Abrir_Consulta(QStringLiteral("SELECT A.CONTACONTABIL, A.CONTACORRENTE, A.DETALHE FROM SICOM_MG_SALDOS A "
                                  "WHERE A.EMPRESA = :EMPRESA AND A.MES = :MES AND A.SALDOFINAL <> 0 "
                                  "ORDER BY A.CONTACONTABIL, A.CONTACORRENTE, A.DETALHE"),
                   DM->cdsAnt, {{QStringLiteral("EMPRESA"), CodEntidade}, {QStringLiteral("MES"), 13}});
    for (DM->cdsAnt.First(); !DM->cdsAnt.Eof(); DM->cdsAnt.Next())
        detalhesEncerramentoAnterior.push_back(
            {DM->cdsAnt.FieldByName(QStringLiteral("CONTACONTABIL")).AsString().trimmed(),
             DM->cdsAnt.FieldByName(QStringLiteral("CONTACORRENTE")).AsString().trimmed(),
             Remove_Brancos_Direita(DM->cdsAnt.FieldByName(QStringLiteral("DETALHE")).AsString())});
    DM->cdsAnt.Close();
    TValores valores = {{QStringLiteral("IE0"), QStringLiteral("0")},
                        {QStringLiteral("IE1"), QStringLiteral("1")},
                        {QStringLiteral("UG"), CodEntidade},
                        {QStringLiteral("ESPEC"), QStringLiteral("%(14)%")}};
    QString grupos;
    for (int i = 0; i < kGruposAntigos.size(); ++i) {
        const QString nome = QStringLiteral("G%1").arg(i);
        grupos += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
        valores.push_back({nome, kGruposAntigos.at(i)});
    }
    Abrir_Consulta(QStringLiteral("SELECT A.BALCO, A.NDOC, A.ANO_DOC, A.VINGRUPO FROM CONDIA_TCE A "
                                  "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.IE IN (:IE0, :IE1) "
                                  "AND A.VINGRUPO IN (")
                       + grupos + QStringLiteral(") AND A.UG = :UG AND B.ESPECIFIC LIKE :ESPEC"),
                   CdsAux8, valores);
    for (CdsAux8.First(); !CdsAux8.Eof(); CdsAux8.Next())
        aberturasFontesAnteriores.push_back({CdsAux8.FieldByName(QStringLiteral("BALCO")).AsString().trimmed(),
                                             CdsAux8.FieldByName(QStringLiteral("NDOC")).AsString(),
                                             CdsAux8.FieldByName(QStringLiteral("ANO_DOC")).AsString()});
    CdsAux8.Close();
    fontesAnteriores = true;
}

QString TdmGera2020::Detalhe_Fonte_Anterior(const QString& conta, const QString& chave, const QString& numero,
                                            const QString& ano) const
{
    using DetalhesTipos11a28::Mesmo_Numero;
    if (!fontesAnteriores)
        return QString();
    for (const QStringList& a : aberturasFontesAnteriores)
        if (a.value(0) == conta && Mesmo_Numero(a.value(1), numero) && Mesmo_Numero(a.value(2), ano))
            return QString();
    for (const QStringList& d : detalhesEncerramentoAnterior) {
        if (d.value(0) != conta || d.value(1) != QLatin1String("14") || !d.value(2).contains(chave))
            continue;
        // The first detail of the commitment decides.
        const QString fonte = d.value(2).split(QLatin1Char(';')).value(12);
        return BALANCETE_2020_::kFontesAntigas.contains(fonte) ? d.value(2) : QString();
    }
    return QString();
}

void TdmGera2020::Lancar_Detalhe(const TLancamentoDetalhe& l)
{
    using namespace BALANCETE_2020_;
    // Only while January 2020 found the previous exercise (fontesAnteriores);
    // the key is split only then.
    if (!fontesAnteriores || l.tipo != QLatin1String("14")
        || (l.ie != QLatin1String("1") && l.conta == kContaAberturas))
        return TModuloBalancete::Lancar_Detalhe(l);
    const QStringList partes = l.chave.split(QLatin1Char(';'));
    if (!kFontesNovas.contains(partes.value(12)))
        return TModuloBalancete::Lancar_Detalhe(l);
    const QString numero = partes.value(13), ano = partes.value(14);
    const QString ndoc = l.alternativa.split(QLatin1Char(';')).value(13);
    const auto chaveEmpenho = [&ano](const QString& n) { return QLatin1Char(';') + n + QLatin1Char(';') + ano + QLatin1Char(';'); };
    QString anterior = Detalhe_Fonte_Anterior(l.conta, chaveEmpenho(numero), numero, ano);
    if (anterior.isEmpty())
        anterior = Detalhe_Fonte_Anterior(l.conta, chaveEmpenho(ndoc), ndoc, ano);
    if (anterior.isEmpty())
        return TModuloBalancete::Lancar_Detalhe(l);

    const Decimal zero(0, 4);
    const Decimal& d0 = l.debito;
    const Decimal& c0 = l.credito;
    const QString chaveConta = l.conta + QLatin1Char(';') + FundoSaldos + QLatin1Char(';');
    // The movement goes on the previous exercise's detail of the old source;
    // the account row takes it too, its final balance following.
    Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, l.tipo, l.conta, anterior, l.ie, l.tipoLcto, zero, d0, c0);
    Somar_Ao_Saldo(QStringLiteral("00"), l.conta, chaveConta, d0, c0);
    Decimal d = d0, c = c0;
    Trocar(d0, c0, d, c);
    // A commitment older than 2019 moves its balance from the old source to
    // the new one.
    if (Regional::TryStrToInt64(ano.trimmed()).value_or(0) < 2019) {
        Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, l.tipo, l.conta, anterior, QStringLiteral("2"), l.tipoLcto, zero, c0,
                       d0);
        Somar_Ao_Saldo(QStringLiteral("00"), l.conta, chaveConta, c0, d0);
        Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, l.tipo, l.conta, l.chave, QStringLiteral("2"), l.tipoLcto, zero, d0,
                       c0, l.alternativa);
        d = d0, c = c0;
        Trocar(d0, c0, d, c);
    }
    Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, l.tipo, l.conta, l.chave, l.ie, l.tipoLcto, zero, d, c, l.alternativa);
}
