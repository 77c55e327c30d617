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
// continues the previous exercise's detail of its old source; a month
// without lines leaves the file empty.
#include "generators/2020/TdmGera2020.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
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

// Two codes alike: as whole numbers when both are, else as texts.
bool Mesmo_Numero(const QString& a, const QString& b)
{
    const std::optional<qint64> x = Regional::TryStrToInt64(a.trimmed());
    const std::optional<qint64> y = Regional::TryStrToInt64(b.trimmed());
    if (x && y)
        return *x == *y;
    return a.trimmed() == b.trimmed();
}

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
    return QStringLiteral("SELECT FIRST 1 FUNDO FROM CADFUNDO");
}

QString TdmGera2020::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

TdmGera2020::TChaveContaCorrente TdmGera2020::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    const auto c = [&coluna](const char* nome) { return Coluna_Detalhe(coluna, nome); };
    const auto partes = [&ctx](const QStringList& l) { return TChaveContaCorrente{Partes_Detalhe(ctx, l), QString()}; };
    switch (tipo) {
    case 11: {
        // A blank court code takes the CODLO form, a blank CODLO too.
        const QString codtce = c("CODTCE");
        const QString unidade = codtce.trimmed().isEmpty() ? Unidade_Codlo(c("CODLO")) : codtce;
        const QString cdcatec = c("CDCATEC");
        return partes({ctx.codigoSicom, unidade, c("CDFUNCAO"), c("CDSUBFUNCAO"), c("CDPROGRAMA"), c("CDPROJATIV"),
                       QStringLiteral(" "), Natureza_Despesa(cdcatec), cdcatec.mid(10, 2), c("FONTERECURSO")});
    }
    case 14:
        return Chave_Empenho_Sem_CO(coluna, ctx);
    case 16:
        return partes({c("ISF"), c("FONTERECURSO")});
    case 17:
        return partes({c("ISF"), c("CODIGO_TCE"), c("FONTERECURSO")});
    case 22:
        return partes({c("ISF"), c("CODIGO_TCE")});
    case 24:
        return partes({Completa_Zeros(FazPrefeitura ? c("ORGAORECEBEDOR") : c("ORGAOCONCESSOR"), 2),
                       Unidade_Sem_CO(coluna)});
    case 28:
        return partes({c("CODIGO_TCE"), c("FONTERECURSO")});
    default:
        if (tipo > 28)
            return {};
        return Chave_Sem_CO(perfil(), tipo, coluna, ctx, FazPrefeitura);
    }
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2020::Consulta_Detalhe(int tipo, bool atual)
{
    const QString P = QStringLiteral(" LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    const QString D = QStringLiteral(" LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA ");
    TConsultaContaCorrente c;
    switch (tipo) {
    case 17:
    case 22:
    case 25:
    case 26:
    case 28:
        // The bank account's court code, grouped by it.
        c.extras = QStringLiteral("DESCON.CODIGO_TCE");
        c.juncoes = P + D;
        c.extrasGrupo = QStringLiteral("DESCON.CODIGO_TCE, CONDIA_TCE.IE");
        c.ordem = tipo == 17 || tipo == 22 ? QStringLiteral("1,2,3") : QStringLiteral("1,2,3,4");
        return c;
    case 24: {
        const QString colunas = QStringLiteral("CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, DESCON.CODIGO_TCE, "
                                               "TABUNIDADE.CODLO, TABUNIDADE.CODTCE");
        c.extras = colunas;
        c.juncoes = QStringLiteral(" LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO ") + P + D;
        c.extrasGrupo = colunas + QStringLiteral(", CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3");
        return c;
    }
    default:
        if (tipo > 28)
            return std::nullopt;
        return Consulta_Conta_Corrente(perfil(), tipo, atual);
    }
}

void TdmGera2020::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    bool ok = false;
    const int numero = tipo.toInt(&ok);
    if (!ok || numero < 11 || numero > 28)
        return;
    if (numero == 11)
        return Validar_Partes(tipo, linha,
                              {{1, "FUNDO"}, {3, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FUNÇÃO"}, {5, "SUBFUNÇÃO"},
                               {6, "PROGRAMA"}, {7, "AÇÃO"}, {9, "NATUREZA DA DESPESA"}, {10, "SUBELEMENTO"},
                               {11, "FONTE DE RECURSOS"}});
    if (numero == 16)
        return Validar_Partes(tipo, linha,
                              {{1, "FUNDO"}, {2, "ATRIBUTO SUPERÁVIT FINANCEIRO"}, {3, "FONTE DE RECURSOS"}});
    Validar_Linha_Sem_CO(tipo, linha);
}

bool TdmGera2020::Restos_Abertos()
{
    CdsAux2.Close();
    if (restosVazios)
        return false;
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_RESTOS.XML");
    if (!DM || !DM->XML_DB_EXISTE(documento, false)) {
        Avisar_Restos_A_Pagar();
        return false;
    }
    DM->LOAD_XML_DB(CdsAux2, documento, false);
    return CdsAux2.Active();
}

bool TdmGera2020::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    // A number that is no whole number matches no row.
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    if (!numero || !CdsAux2.Active())
        return false;
    const TField* kwim = CdsAux2.FindField(QStringLiteral("NRO_EMP_KWIM"));
    const TField* exercicio = CdsAux2.FindField(QStringLiteral("EXERCICIO_EMP"));
    if (!kwim || !exercicio)
        return false;
    const auto texto = [this](const char* nome) {
        const TField* f = CdsAux2.FindField(QString::fromLatin1(nome));
        return f ? f->AsString() : QString();
    };
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
        if (!kwim->IsNull() && Regional::TryStrToInt64(kwim->AsString().trimmed()) == numero
            && BALANCETE_2020_::Mesmo_Numero(exercicio->AsString(), ano)) {
            resto = {texto("COD_UNIDADE"), texto("COD_UNIDADE_ORIG"), texto("NRO_EMP_SICOM")};
            return true;
        }
    return false;
}

void TdmGera2020::Iniciar_Mes_Saldos()
{
    using namespace BALANCETE_2020_;
    fontesAnteriores = false;
    detalhesEncerramentoAnterior.clear();
    aberturasFontesAnteriores.clear();
    if (AnoAtu != QLatin1String("2020") || mesAtu != QLatin1String("01") || !DM)
        return;
    // Without the previous exercise's database the change is not made.
    try {
        if (!DM->AbreConexaoAnoAnterior(QStringLiteral("2019"), QStringLiteral("1"), false))
            return;
    } catch (const std::exception&) {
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
    using BALANCETE_2020_::Mesmo_Numero;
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
    // Only while January 2020 found the previous exercise (fontesAnteriores).
    const QStringList partes = l.chave.split(QLatin1Char(';'));
    if (!fontesAnteriores || l.tipo != QLatin1String("14")
        || (l.ie != QLatin1String("1") && l.conta == kContaAberturas) || !kFontesNovas.contains(partes.value(12)))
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
