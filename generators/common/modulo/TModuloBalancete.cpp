// The trial balance of the month from SICOM_MG_SALDOS, rebuilt first: a
// record 10 per account, then its current-account details.
// Records: registro10 (the account), registroDetalhe (a current-account
// detail, records 11 to 32).
#include "generators/common/modulo/TModuloBalancete.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/db/TFDQuery.h"

#include <cmath>
#include <optional>
#include <set>

namespace BALANCETE_ {

Decimal Valor(const TField& f)
{
    return f.IsNull() ? Decimal(0, 4) : f.AsCurrency();
}

// The amount columns of a row of SICOM_MG_SALDOS, looked up once per query.
struct Valores {
    const TField &inicial, &debito, &credito, &final;
    explicit Valores(TClientDataSet& cds)
        : inicial(cds.FieldByName(QStringLiteral("SALDOINICIAL"))), debito(cds.FieldByName(QStringLiteral("DEBIT"))),
          credito(cds.FieldByName(QStringLiteral("CREDIT"))), final(cds.FieldByName(QStringLiteral("SALDOFINAL")))
    {
    }
};

QString Texto(const Decimal& valor)
{
    return Formata_Valor(valor.toDouble(), 2);
}

// Whether the column's amount is zero in `casas` decimals (2 or 4), without
// making the amount for a null, a zero or a double of a unit of those
// decimals or more, which is never read below it; most rows hold these.
bool Nulo(const TField& f, int casas)
{
    const Variant& v = f.Value();
    if (v.isNull())
        return true;
    if (v.type() == Variant::Type::Float && std::isfinite(v.floatValue())) {
        if (v.floatValue() == 0)
            return true;
        if (std::fabs(v.floatValue()) >= (casas == 2 ? 0.01 : 0.0001))
            return false;
    }
    return Valor(f).rescaled(casas).isZero();
}

// Whether the column holds `texto`, compared where it stands for a text
// column: most rows are only looked at, never written.
bool Igual(const TField& f, QLatin1StringView texto)
{
    const Variant& v = f.Value();
    if (v.type() == Variant::Type::String)
        return v.stringValue() == texto;
    return f.AsString() == texto;
}

// The rows of SICOM_MG_SALDOS in CdsAux: `comTipo` holds the accounts with
// a current-account type, `detalheMove` those with a detail that moves. Each
// line is built in one text kept for the whole file.
struct Escritor {
    TModuloBalancete& dm;
    const Valores& valores;
    const TField &contaContabil, &contaCorrente, &campoDetalhe;
    const std::set<QString>& comTipo;
    const std::set<QString>& detalheMove;
    const QString zero = Texto(Decimal(0, 2));
    // The amount field of a zero, made once: many written rows hold zeros.
    const QString campoZero = Formata_Campo(QStringLiteral("VL"), 14, zero);
    QString linha;
    // The balance columns of the current row, set by colunasSaldo.
    QString textoInicial, natInicial, textoDebito, textoCredito, textoFinal, natFinal;
    // Whether the chart's natures were asked for, which a zero final balance does.
    bool naturezasLidas = false;
    // The last account whose zero final balance took a nature, and that nature.
    std::optional<QString> contaNatureza;
    QString naturezaConta;

    // `zeros`: the row's four amounts are zero in four decimals.
    bool colunasSaldo(bool zeros);
    // A row of zeros not written. The chart's natures are still read at the
    // first of them, as the columns would.
    void pulada()
    {
        if (!naturezasLidas) {
            dm.Natureza_Saldo_Plano(contaContabil.AsString(), QString(), Valor(valores.final));
            naturezasLidas = true;
        }
    }
    // An account row whose account has a type and a detail that moves: kept
    // even when its amounts are zeros.
    bool contaMantida(const QString& conta) const
    {
        if (!Igual(contaCorrente, QLatin1StringView("00")))
            return false;
        const QString aparada = conta.trimmed();
        return comTipo.count(aparada) && detalheMove.count(aparada);
    }
    QString texto(const Decimal& valor) const { return valor.isZero() ? zero : Texto(valor); }
    void valor(const QString& texto)
    {
        if (texto == zero)
            linha += campoZero;
        else
            Formata_Campo(linha, u"VL", 14, texto);
    }
    void gravar();
    void registro10();
    void registroDetalhe();
};

// The balance columns of the current row, which the account and its details
// end with; false when the row is not written.
bool Escritor::colunasSaldo(bool zeros)
{
    // Most rows are all zeros and are not written: their columns and amounts
    // are not made, nor their account's text unless it may be kept.
    if (zeros && !contaMantida(contaContabil.AsString())) {
        pulada();
        return false;
    }
    const QString conta = contaContabil.AsString();
    const Decimal inicial = Valor(valores.inicial);
    const Decimal debito = Valor(valores.debito);
    const Decimal credito = Valor(valores.credito);
    const Decimal final = Valor(valores.final);
    if (final.isZero())
        naturezasLidas = true;
    textoInicial = texto(dm.Valor_Absoluto(inicial));
    natInicial = dm.Natureza_Saldo(conta, inicial);
    textoDebito = texto(debito);
    textoCredito = texto(credito);
    textoFinal = texto(dm.Valor_Absoluto(final));
    // A zero final balance takes the chart's nature of its account, which
    // the account's details that follow ask for again.
    if (!final.isZero())
        natFinal = dm.Natureza_Saldo_Plano(conta, natInicial, final);
    else if (!contaNatureza || conta != *contaNatureza) {
        natFinal = naturezaConta = dm.Natureza_Saldo_Plano(conta, natInicial, final);
        contaNatureza = conta;
    } else
        natFinal = naturezaConta;

    if (textoInicial == zero && debito.isZero() && credito.isZero() && textoFinal == zero)
        return contaMantida(conta);
    return true;
}

// The line so far, ended by the balance columns.
void Escritor::gravar()
{
    valor(textoInicial);
    Formata_Campo(linha, u"TF", 1, natInicial);
    valor(textoDebito);
    valor(textoCredito);
    valor(textoFinal);
    Formata_Campo(linha, u"TF", 1, natFinal);
    dm.Gravar_Linha(linha, true);
}

void Escritor::registro10()
{
    linha.clear();
    Formata_Campo(linha, u"TF", 2, QStringLiteral("10"));
    Formata_Campo(linha, u"TF", 9, contaContabil.AsString());
    Formata_Campo(linha, u"ST", 8, dm.FundoSaldos);
    gravar();
}

void Escritor::registroDetalhe()
{
    const QString tipo = contaCorrente.AsString();
    const QString detalhe = Remove_Brancos_Direita(campoDetalhe.AsString());
    dm.Validar_Linha_Conta_Corrente(tipo, detalhe);
    linha.clear();
    Formata_Campo(linha, u"TF", 2, tipo);
    linha += detalhe;
    gravar();
}

} // namespace BALANCETE_

QString TModuloBalancete::Natureza_Saldo(const QString& conta, const Decimal& valor)
{
    if (valor.sign() < 0)
        return QStringLiteral("C");
    if (valor.sign() > 0)
        return QStringLiteral("D");
    const QChar digito = conta.trimmed().isEmpty() ? QChar() : conta.trimmed().at(0);
    if (digito == QLatin1Char('1') || digito == QLatin1Char('3') || digito == QLatin1Char('5')
        || digito == QLatin1Char('7'))
        return QStringLiteral("D");
    if (digito == QLatin1Char('2') || digito == QLatin1Char('4') || digito == QLatin1Char('6')
        || digito == QLatin1Char('8'))
        return QStringLiteral("C");
    // Any other first digit: no nature.
    return QString();
}

QString TModuloBalancete::Natureza_Saldo_Plano(const QString& conta, const QString& /*naoUsada*/, const Decimal& valor)
{
    if (!valor.isZero() || !perfil().balanceteNaturezaPeloPlano)
        return Natureza_Saldo(conta, valor);
    if (!m_naturezasPlano) {
        // Read once: the court chart of the client's exercise and state.
        m_naturezasPlano.emplace();
        if (!DM->ConexaoPCASP.Connected())
            DM->ConexaoPCASP.Open();
        TFDQuery q;
        q.setConnection(&DM->ConexaoPCASP);
        q.setSQL(QStringLiteral("SELECT pt.UF, pt.ANO, pt.CONTA, pt.NATUR FROM PLANO_TCE pt WHERE pt.NATUR IN ('D','C') "
                                "AND pt.ANO = :ANO AND pt.UF = :UF ORDER BY pt.CONTA"));
        q.ParamByName(QStringLiteral("ANO")).setValue(DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString());
        q.ParamByName(QStringLiteral("UF")).setValue(DM->CdsCliente.FieldByName(QStringLiteral("EST")).AsString());
        q.Open();
        for (; !q.Eof(); q.Next())
            m_naturezasPlano->emplace(q.FieldByName(QStringLiteral("CONTA")).AsString().trimmed(),
                                      q.FieldByName(QStringLiteral("NATUR")).AsString());
    }
    const auto it = m_naturezasPlano->find(conta.trimmed());
    return it != m_naturezasPlano->end() ? it->second : Natureza_Saldo(conta, valor);
}

void TModuloBalancete::Gravar_Balancete(const TOpcoesBalancete& opcoes)
{
    using BALANCETE_::Valor;
    if (!Abrir_Arquivo())
        return;
    if (opcoes.aoAbrir)
        opcoes.aoAbrir();

    // Events of an older version leave the journal's month unfit; the run goes on.
    const bool fechamento = mesAtu == QLatin1String("13");
    const QString& versao = perfil().balanceteEventosDesde;
    if (perfil().balanceteVerificaEventos) {
        Abrir_Consulta(QStringLiteral("SELECT COALESCE(MAX(VRS_EVENTO), 0) AS VERSAO_EVENTO FROM PCASP_LOG "
                                      "WHERE TIPO_LANC = :TIPO AND VRS_EVENTO >= :VERSAO AND REF = :REF"),
                       CdsAux,
                       {{QStringLiteral("TIPO"), fechamento ? QStringLiteral("FINAL") : QStringLiteral("ROTINA")},
                        {QStringLiteral("VERSAO"), versao.toInt()},
                        {QStringLiteral("REF"), mesAtu}});
        if (CdsAux.FieldByName(QStringLiteral("VERSAO_EVENTO")).AsInteger() == 0)
            Gravar_Log({QStringLiteral("BALANCETE"), QStringLiteral("Diário/Razão: lançado mês com eventos desatualizado!"),
                        QStringLiteral("Atualizar os Eventos Contábeis (") + versao
                            + QStringLiteral(" ou superior) e relançar o mês ") + mesAtu
                            + QStringLiteral(" no Diário/Razão!"),
                        false});
    }

    Atualizar_Saldos_Balancete();
    Limpar_Filtros();

    Abrir_Consulta(QStringLiteral("SELECT CONTACONTABIL, CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL "
                                  "FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND MES = :MES AND EXERCICIO = :ANO "
                                  "ORDER BY CONTACONTABIL, CONTACORRENTE, DETALHE"),
                   CdsAux,
                   {{QStringLiteral("EMPRESA"), CodEntidade},
                    {QStringLiteral("MES"), mesAtu.toInt()},
                    {QStringLiteral("ANO"), AnoAtu.toInt()}});
    Abrir_Consulta(QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE NULLIF(ESPECIFIC, '') IS NOT NULL"), CdsAux1);
    std::set<QString> comTipo;
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next())
        comTipo.insert(CdsAux1.FieldByName(QStringLiteral("BALCO")).AsString().trimmed());

    // The accounts with a detail that moves: their zero account row stays.
    const BALANCETE_::Valores valores(CdsAux);
    const TField& contaContabil = CdsAux.FieldByName(QStringLiteral("CONTACONTABIL"));
    const TField& contaCorrente = CdsAux.FieldByName(QStringLiteral("CONTACORRENTE"));
    const TField& campoDetalhe = CdsAux.FieldByName(QStringLiteral("DETALHE"));
    // Each row's kind, told in the same walk: most rows are details of
    // zeros, which the writing walk then passes without reading them again.
    enum Tipo : unsigned char { Movida, ContaZerada, DetalheZerado };
    std::vector<Tipo> tipos;
    tipos.reserve(size_t(CdsAux.RecordCount()));
    std::set<QString> detalheMove;
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next()) {
        using BALANCETE_::Nulo;
        const bool conta = BALANCETE_::Igual(contaCorrente, QLatin1StringView("00"));
        const bool zeros =
            Nulo(valores.inicial, 4) && Nulo(valores.debito, 4) && Nulo(valores.credito, 4) && Nulo(valores.final, 4);
        tipos.push_back(!zeros ? Movida : conta ? ContaZerada : DetalheZerado);
        // Zero in four decimals is zero in two: such a detail does not move.
        if (conta || zeros)
            continue;
        if (!Nulo(valores.inicial, 2) || !Nulo(valores.debito, 2) || !Nulo(valores.credito, 2) || !Nulo(valores.final, 2))
            detalheMove.insert(contaContabil.AsString().trimmed());
    }

    BALANCETE_::Escritor escritor{*this, valores, contaContabil, contaCorrente, campoDetalhe, comTipo, detalheMove};
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    int linhas = 0;
    // The rows passed since the last one stepped, the bar moved by them at once.
    int passadas = 0;
    size_t linha = 0;
    CdsAux.First();
    for (; !CdsAux.Eof(); ++linha) {
        const Tipo tipo = linha < tipos.size() ? tipos[linha] : Movida;
        if (tipo == DetalheZerado) {
            escritor.pulada();
            CdsAux.Next();
            ++passadas;
            continue;
        }
        Avancar_Progresso(tela.progParcial, passadas);
        passadas = 0;
        if (escritor.colunasSaldo(tipo != Movida)) {
            if (tipo == ContaZerada || BALANCETE_::Igual(contaCorrente, QLatin1StringView("00")))
                escritor.registro10();
            else
                escritor.registroDetalhe();
            ++Contador;
            ++linhas;
        }
        Proximo_Registro();
    }
    Avancar_Progresso(tela.progParcial, passadas);
    Processar_Mensagens();
    // A month without lines is still a file the court reads.
    if (linhas == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
