// The trial-balance balances of an entity: the rows of SICOM_MG_SALDOS of a
// month rebuilt from the court chart's monthly balances and the daily court
// movements, the opening of each row carried from the previous month's final.
#include "generators/common/modulo/TModuloBalancete.h"

#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "generators/common/motor/TMedidorFases.h"
#include "platform/base/Exception.h"
#include "platform/base/HashSeed.h"
#include "platform/db/IFDRowSink.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QHash>

namespace Saldos_ {

// The columns of a detail query's row that the balance takes.
struct TColunasMovimento {
    const TField &ie, &tipoLcto, &debito, &credito;
    explicit TColunasMovimento(TClientDataSet& cds)
        : ie(cds.FieldByName(QStringLiteral("IE"))), tipoLcto(cds.FieldByName(QStringLiteral("TIPOLCTO"))),
          debito(cds.FieldByName(QStringLiteral("DEBIT"))), credito(cds.FieldByName(QStringLiteral("CREDI")))
    {
    }
};

// One row of an account's detail query with its key made, and in January
// the key that a later month makes of it, when it is wanted.
struct TMovimento {
    QString chave, alternativa, ie, tipoLcto;
    Decimal debito, credito;
    QString chaveSeguinte, alternativaSeguinte;
};

using TChavesDetalhes = std::unordered_set<std::pair<QString, QString>, TModuloBalancete::THashParTextos>;

// Opening-balance entries of the month are its opening, not its movement.
bool Abertura(const QString& ie, const QString& tipoLcto)
{
    return (ie == QLatin1String("0") || ie == QLatin1String("1")) && tipoLcto == QLatin1String("ATU");
}

// The earlier details booked after the month's rows, or the rows read in
// the order of another plan, give the rows that the union in the query's
// order gives, unless the order counts: an opening entry of the month (its
// key's later rows replace the opening it books; January adds them up, in
// any order), or second keys, where a row is found under another one's key
// or one key opens with two different previous balances.
template <class TAnterior>
bool Pode_Levar(const std::vector<TMovimento>& atuais, const TChavesDetalhes& levados, const TAnterior& anterior,
                bool aberturasSomadas = false)
{
    bool segundas = false;
    for (const TMovimento& m : atuais) {
        if (!aberturasSomadas && Abertura(m.ie, m.tipoLcto))
            return false;
        segundas = segundas || (!m.alternativa.isEmpty() && m.alternativa != m.chave);
    }
    for (const auto& [chave, alternativa] : levados)
        segundas = segundas || (!alternativa.isEmpty() && alternativa != chave);
    if (!segundas)
        return true;
    // The keys of both lists once each, with the opening the first of them
    // found for it.
    std::vector<const QString*> chaves;
    chaves.reserve(atuais.size() + levados.size());
    TIndicePosicoes indice;
    indice.reserve(atuais.size() + levados.size());
    const auto posicao = [&](const QString& chave, size_t hash) {
        return indice.find(hash, [&](quint32 p) { return *chaves[p] == chave; });
    };
    const auto incluir = [&](const QString& chave) {
        const size_t hash = qHash(chave, kLookupHashSeed);
        if (posicao(chave, hash) == TIndicePosicoes::kNenhuma) {
            indice.insert(hash, quint32(chaves.size()));
            chaves.push_back(&chave);
        }
    };
    for (const TMovimento& m : atuais)
        incluir(m.chave);
    for (const auto& l : levados)
        incluir(l.first);
    std::vector<std::optional<Decimal>> aberturas(chaves.size());
    const auto confere = [&](const QString& chave, const QString& alternativa) {
        if (!alternativa.isEmpty() && alternativa != chave
            && posicao(alternativa, qHash(alternativa, kLookupHashSeed)) != TIndicePosicoes::kNenhuma)
            return false;
        const Decimal a = anterior(chave, alternativa);
        std::optional<Decimal>& abertura = aberturas[posicao(chave, qHash(chave, kLookupHashSeed))];
        if (!abertura) {
            abertura = a;
            return true;
        }
        return *abertura == a;
    };
    for (const TMovimento& m : atuais)
        if (!confere(m.chave, m.alternativa))
            return false;
    for (const auto& [chave, alternativa] : levados)
        if (!confere(chave, alternativa))
            return false;
    return true;
}

Decimal Valor(const TField& f)
{
    return f.IsNull() ? Decimal(0, 4) : f.AsCurrency();
}

Decimal Valor(TClientDataSet& cds, const QString& campo)
{
    return Valor(cds.FieldByName(campo));
}

bool TemDetalhe(const QString& tipo)
{
    bool ok = false;
    const int n = tipo.toInt(&ok);
    return ok && tipo.size() == 2 && n >= 11 && n <= 32;
}

// A stored amount (a double) against the one computed: the same when the
// computed value, at its own scale, is what the double holds, while its
// digits fit a double; beyond that it counts as changed and is written.
bool Igual(const Variant& f, const std::optional<Decimal>& valor)
{
    if (!valor || f.isNull())
        return !valor && f.isNull();
    constexpr qint64 kDigitosDouble = 1000000000000000; // 15 digits
    if (valor->mantissa() >= kDigitosDouble || valor->mantissa() <= -kDigitosDouble)
        return false;
    // The double nearest a value of 15 digits is that value's and no other
    // such value's: the stored double written from it is the same without
    // reading it back as text (a month compares every stored amount).
    const double lido = f.toDouble();
    if (lido == valor->toDouble())
        return true;
    return Decimal::fromDouble(lido, valor->scale()) == *valor;
}

// The rows of a query handed one by one to `linha` as they are fetched,
// until it gives false.
class TLinhasLidas : public IFDRowSink {
public:
    explicit TLinhasLidas(std::function<bool(const std::vector<Variant>&)> linha) : m_linha(std::move(linha)) {}
    void Describe(const std::vector<TFDColumnDesc>&) override {}
    bool AddRow(std::vector<Variant>&& row) override { return m_linha(row); }

private:
    std::function<bool(const std::vector<Variant>&)> m_linha;
};

// A statement of the rebuild on the main connection, prepared once for all
// the rows it is run for: a month writes tens of thousands of them. The
// values come by name in the same order every time: each name is found
// once, at the first row, not again for every row written.
class TComando {
public:
    explicit TComando(const QString& sql) : m_c(DM->Conexao) { m_c.SetCommandText(sql); }
    void Executar(const TModuloBalancete::TValores& valores)
    {
        if (m_posicoes.empty()) {
            if (valores.size() != size_t(m_c.Params().Count()))
                throw Exception(QStringLiteral("O comando tem %1 parâmetros e recebeu %2 valores.")
                                    .arg(m_c.Params().Count())
                                    .arg(valores.size()));
            for (const auto& v : valores) {
                int i = 0;
                while (i < m_c.Params().Count() && m_c.Params()[i].Name().compare(v.first, Qt::CaseInsensitive) != 0)
                    ++i;
                if (i == m_c.Params().Count())
                    throw Exception(QStringLiteral("O comando não tem o parâmetro %1.").arg(v.first));
                m_posicoes.push_back(i);
            }
        }
        for (size_t i = 0; i < valores.size(); ++i) {
            Q_ASSERT(m_c.Params()[m_posicoes[i]].Name().compare(valores[i].first, Qt::CaseInsensitive) == 0);
            m_c.Params()[m_posicoes[i]].SetValue(valores[i].second);
        }
        m_c.Execute();
    }

private:
    TFDCommand m_c;
    std::vector<int> m_posicoes;
};

// The log and the bars come back whatever ends the rebuild, so that the
// rest of the run, its error handler included, logs as usual.
struct TRestaura {
    TModuloBalancete& dm;
    QString mes;
    ~TRestaura()
    {
        dm.atualizaSaldos = false;
        dm.desativaProgressBar = false;
        dm.mesAtu = mes;
    }
};

} // namespace Saldos_

size_t TModuloBalancete::Hash_Saldo(const QString& tipo, const QString& conta, const QString& detalhe)
{
    return qHashMulti(kLookupHashSeed, tipo, conta, detalhe);
}

quint32 TModuloBalancete::Posicao_Saldo(size_t hash, const QString& tipo, const QString& conta,
                                        const QString& detalhe) const
{
    return m_indiceSaldosMes.find(hash, [&](quint32 p) {
        const TLinhaSaldo& l = m_saldosMes[p];
        return l.detalhe == detalhe && l.conta == conta && l.tipo == tipo;
    });
}

size_t TModuloBalancete::Hash_Anterior(const QString& tipo, const QString& detalhe)
{
    return qHashMulti(kLookupHashSeed, tipo, detalhe);
}

quint32 TModuloBalancete::Posicao_Anterior(size_t hash, const QString& tipo, const QString& detalhe) const
{
    return m_indiceAnteriores.find(hash, [&](quint32 i) {
        const TFinalAnterior& a = m_finaisAnteriores[i];
        return a.detalhe == detalhe && a.tipo == tipo;
    });
}

const Decimal* TModuloBalancete::Final_Anterior(const QString& tipo, const QString& detalhe) const
{
    const quint32 p = Posicao_Anterior(Hash_Anterior(tipo, detalhe), tipo, detalhe);
    return p == TIndicePosicoes::kNenhuma ? nullptr : &m_finaisAnteriores[p].final;
}

bool TModuloBalancete::Incluir_Final_Anterior(QString tipo, QString detalhe, const Decimal& final)
{
    const size_t hash = Hash_Anterior(tipo, detalhe);
    if (Posicao_Anterior(hash, tipo, detalhe) != TIndicePosicoes::kNenhuma)
        return false;
    m_indiceAnteriores.insert(hash, quint32(m_finaisAnteriores.size()));
    m_finaisAnteriores.push_back({std::move(tipo), std::move(detalhe), final});
    return true;
}

void TModuloBalancete::Limpar_Finais_Anteriores(size_t reserva)
{
    m_finaisAnteriores.clear();
    m_indiceAnteriores.clear();
    m_finaisAnteriores.reserve(reserva);
    m_indiceAnteriores.reserve(reserva);
}

void TModuloBalancete::Atualizar_Saldos_Balancete()
{
    // The benchmark's meter tells the rebuild apart from the file it feeds.
    const TMedicao medicao(medidor, IMedidorFases::TFase::Formatacao, "Atualizar_Saldos_Balancete");
    const int selecionado = mesAtu.toInt();
    const Saldos_::TRestaura restaura{*this, mesAtu};
    const bool antes = AtualizarSaldosAntes;
    const int primeiro = antes ? 1 : selecionado;
    // Only the months of this rebuild hand their details on.
    m_detalhesAnteriores.clear();
    m_mesGravado = 0;
    documentoRestos = std::make_unique<TDocumentoRestos>();
    const struct TLimpa {
        TModuloBalancete& dm;
        ~TLimpa()
        {
            // The rebuild's tables of the last month are not read once its
            // rows are stored: their memory goes back before the file reads
            // the month whole, and none of it is kept until the next run.
            dm.m_detalhesAnteriores = {};
            dm.m_contasMes = {};
            dm.m_saldosMes = {};
            dm.m_indiceSaldosMes = {};
            dm.m_finaisAnteriores = {};
            dm.m_indiceAnteriores = {};
            dm.m_mesGravado = 0;
            dm.documentoRestos.reset();
        }
    } limpa{*this};
    if (DM)
        DM->ShowCarregando(antes, QStringLiteral("Aguarde. Atualizando Saldos..."), 12, 0, 0);
    for (int i = primeiro; i <= selecionado; ++i) {
        // Only the rebuild of the earlier months is kept out of the log: what
        // the run logged before it, and the chosen month's checks, stay.
        const bool anterior = i < selecionado;
        atualizaSaldos = anterior;
        desativaProgressBar = anterior;
        if (!anterior && antes && DM)
            DM->ShowCarregando(false, QStringLiteral("Aguarde..."), 12, 0, 0);
        mesAtu = Zeros_Esquerda(i, 2);
        Reconstruir_Saldos_Mes();
    }
}

QString TModuloBalancete::Movimento_Encerramento() const
{
    if (!perfil().balanceteEncerramentoLiquido)
        return QStringLiteral("CAST(SUM(M.DEBIT) AS NUMERIC(18,4)), CAST(SUM(M.CREDI) AS NUMERIC(18,4))");
    // A budget account (type 11) moves by its net on one side.
    const QString liquido = QStringLiteral("SUM(COALESCE(M.DEBIT, 0) - COALESCE(M.CREDI, 0))");
    return QStringLiteral("CAST(CASE WHEN T.ESPECIFIC LIKE '%11%' THEN (CASE WHEN ") + liquido
           + QStringLiteral(" > 0 THEN ") + liquido
           + QStringLiteral(" ELSE 0 END) ELSE SUM(M.DEBIT) END AS NUMERIC(18,4)), "
                            "CAST(CASE WHEN T.ESPECIFIC LIKE '%11%' THEN (CASE WHEN ")
           + liquido + QStringLiteral(" < 0 THEN -") + liquido
           + QStringLiteral(" ELSE 0 END) ELSE SUM(M.CREDI) END AS NUMERIC(18,4))");
}

void TModuloBalancete::Reconstruir_Saldos_Mes()
{
    const int mes = mesAtu.toInt();
    const int ano = AnoAtu.toInt();

    // The account list's exclusion for city halls and chambers.
    bool exclui = false;
    if (mes >= 2 && mes <= 12) {
        Abrir_Consulta(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"), CdsAux,
                       {{QStringLiteral("EMPRESA"), CodEntidade}});
        const QString tipo = CdsAux.Eof() ? QString() : CdsAux.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        exclui = tipo == QLatin1String("1") || tipo == QLatin1String("2");
    }

    // In a rebuild from January the previous month's stored rows are the
    // ones just computed: its finals are taken from them, as read back.
    const bool levaFinais = mes > 1 && m_mesGravado == mes - 1 && Levar_Saldos_Finais();
    m_mesGravado = 0;
    m_saldosMes.clear();
    m_indiceSaldosMes.clear();
    m_contasMes.clear();

    FundoSaldos = QStringLiteral("00000000");
    // A year without the pension body's fund gives no query.
    const QString consultaFundo = Consulta_Fundo_Saldos();
    if (tipoOrgao == QLatin1String("05") && !consultaFundo.isEmpty()) {
        Abrir_Consulta(consultaFundo, CdsAux);
        if (!CdsAux.Eof())
            FundoSaldos = CdsAux.FieldByName(QStringLiteral("FUNDO")).AsString().trimmed();
    }

    const QString base = QStringLiteral(" FROM CONPLA_TCE_MES M JOIN CONPLA_TCE T ON T.BALCO = M.BALCO "
                                        "WHERE M.UG = :UG AND T.TIPO = 'A' ");
    const QString soma = QStringLiteral("SELECT X.CONTACONTABIL, X.ESPECIFIC, SUM(X.SALDOINICIAL) AS SALDOINICIAL, "
                                        "SUM(X.TOTALDEBITOS) AS TOTALDEBITOS, SUM(X.TOTALCREDITOS) AS TOTALCREDITOS, "
                                        "SUM(X.SALDOFINAL) AS SALDOFINAL FROM (");
    const QString fim = QStringLiteral(") X GROUP BY X.CONTACONTABIL, X.ESPECIFIC ORDER BY 1, 2");
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18,4))");
    QString contas;
    const bool janeiroDoAno = mes == 1 && !perfil().balanceteContasJaneiro.isEmpty();
    if (janeiroDoAno) {
        contas = perfil().balanceteContasJaneiro;
    } else if (mes == 1) {
        contas = soma + QStringLiteral("SELECT M.BALCO AS CONTACONTABIL, T.ESPECIFIC, ") + zero
                 + QStringLiteral(" AS SALDOINICIAL, ") + zero + QStringLiteral(" AS TOTALDEBITOS, ") + zero
                 + QStringLiteral(" AS TOTALCREDITOS, CAST(M.SALDO_INICIAL AS NUMERIC(18,4)) AS SALDOFINAL") + base
                 + QStringLiteral("AND M.MES = '00' UNION SELECT M.BALCO, T.ESPECIFIC, "
                                  "CAST(M.SALDO_INICIAL AS NUMERIC(18,4)), CAST(M.DEBIT AS NUMERIC(18,4)), "
                                  "CAST(M.CREDI AS NUMERIC(18,4)), CAST(M.SALDO_FINAL AS NUMERIC(18,4))")
                 + QString(base).replace(QStringLiteral(":UG"), QStringLiteral(":UG2"))
                 + QStringLiteral("AND M.MES = '01'") + fim;
    } else if (mes <= 12) {
        contas = QStringLiteral("SELECT M.BALCO AS CONTACONTABIL, T.ESPECIFIC, SUM(M.SALDO_INICIAL) AS SALDOINICIAL, "
                                "SUM(M.DEBIT) AS TOTALDEBITOS, SUM(M.CREDI) AS TOTALCREDITOS, "
                                "SUM(M.SALDO_FINAL) AS SALDOFINAL")
                 + base + QStringLiteral("AND M.MES = :MES ")
                 + (exclui ? QStringLiteral(" AND M.BALCO NOT IN ('237110100', '237120100', '237130100', "
                                            "'237140100', '237150100') ")
                           : QString())
                 + QStringLiteral("GROUP BY M.BALCO, T.ESPECIFIC ORDER BY 1, 2");
    } else {
        contas = QStringLiteral("SELECT X.CONTACONTABIL, X.ESPECIFIC, SUM(X.SALDOINICIAL) AS SALDOINICIAL, "
                                "SUM(X.TOTALDEBITOS) AS TOTALDEBITOS, SUM(X.TOTALCREDITOS) AS TOTALCREDITOS, "
                                "SUM(X.SALDOINICIAL) + SUM(X.TOTALDEBITOS) - SUM(X.TOTALCREDITOS) AS SALDOFINAL FROM (")
                 + QStringLiteral("SELECT M.BALCO AS CONTACONTABIL, T.ESPECIFIC, "
                                  "CAST(M.SALDO_FINAL AS NUMERIC(14,2)) AS SALDOINICIAL, ")
                 + zero + QStringLiteral(" AS TOTALDEBITOS, ") + zero + QStringLiteral(" AS TOTALCREDITOS") + base
                 + QStringLiteral("AND M.MES = '12' UNION SELECT M.BALCO, T.ESPECIFIC, CAST(0 AS NUMERIC(14,2)), ")
                 + Movimento_Encerramento()
                 + QString(base).replace(QStringLiteral(":UG"), QStringLiteral(":UG2"))
                 + QStringLiteral("AND M.MES IN ('13', '14') GROUP BY M.BALCO, T.ESPECIFIC") + fim;
    }
    TValores valores = {{QStringLiteral("UG"), CodEntidade}};
    if (mes == 1 || mes == 13) {
        if (!janeiroDoAno)
            valores.push_back({QStringLiteral("UG2"), CodEntidade});
    } else {
        valores.push_back({QStringLiteral("MES"), mesAtu});
    }

    // The previous month's rows (January reads month 0).
    if (!levaFinais) {
        // Taken as they are fetched: the month's rows are not kept whole
        // while the new month's ones are made.
        Limpar_Finais_Anteriores(m_saldosMes.capacity());
        const auto texto = [](const Variant& v) { return v.type() == Variant::Type::String ? v.stringValue() : v.toString(); };
        Saldos_::TLinhasLidas finais([&](const std::vector<Variant>& r) {
            // CONTACORRENTE, DETALHE, SALDOFINAL
            Incluir_Final_Anterior(texto(r[0]), texto(r[1]), r[2].isNull() ? Decimal(0, 4) : r[2].toDecimal(4));
            return true;
        });
        Abrir_Consulta(QStringLiteral("SELECT CONTACORRENTE, DETALHE, SALDOFINAL FROM SICOM_MG_SALDOS "
                                      "WHERE EXERCICIO = :ANO AND MES = :MES AND EMPRESA = :EMPRESA"),
                       finais,
                       {{QStringLiteral("ANO"), ano}, {QStringLiteral("MES"), mes - 1}, {QStringLiteral("EMPRESA"), CodEntidade}});
    }
    Iniciar_Mes_Saldos();
    // The month has about as many rows as the one before.
    m_saldosMes.reserve(m_finaisAnteriores.size());
    m_indiceSaldosMes.reserve(m_finaisAnteriores.size());

    Abrir_Consulta(contas, CdsAux, valores);
    Atualizar_Progresso(tela.progParcial, 0, CdsAux.RecordCount(), false);
    // Without the previous month's rows the details open with nothing while
    // their accounts open with the chart's balance: the file is written so,
    // but the user is told to rebuild from January.
    if (!AtualizarSaldosAntes && mes > 1 && m_finaisAnteriores.empty() && !CdsAux.IsEmpty())
        Gravar_Log({QStringLiteral("SALDOS DO MÊS ANTERIOR"),
                    QStringLiteral("Não há saldos do mês ") + Zeros_Esquerda(mes - 1, 2)
                        + QStringLiteral(" gravados para a entidade: os saldos iniciais dos detalhes (contas "
                                         "correntes) do mês ")
                        + mesAtu + QStringLiteral(" ficam zerados e não conferem com os das contas contábeis."),
                    QStringLiteral("Gerar o balancete com a opção \"Atualizar Saldos antes de Gerar (Processo mais "
                                   "demorado)\" marcada."),
                    true});

    while (!CdsAux.Eof()) {
        const QString conta = CdsAux.FieldByName(QStringLiteral("CONTACONTABIL")).AsString().trimmed();
        QString tipo = CdsAux.FieldByName(QStringLiteral("ESPECIFIC")).AsString().mid(1, 2).trimmed();
        if (tipo.isEmpty())
            tipo = QStringLiteral("00");
        const QString chaveConta = conta + QLatin1Char(';') + FundoSaldos + QLatin1Char(';');
        const Decimal inicial = Saldo_Final_Anterior(AnoAtu, mesAtu, CodEntidade, QStringLiteral("00"), chaveConta,
                                                     Saldos_::Valor(CdsAux, QStringLiteral("SALDOINICIAL")));
        Acumular_Saldo(QStringLiteral("00"), chaveConta, conta, inicial,
                       Saldos_::Valor(CdsAux, QStringLiteral("TOTALDEBITOS")),
                       Saldos_::Valor(CdsAux, QStringLiteral("TOTALCREDITOS")), Decimal(0, 4));
        if (conta.isEmpty())
            Gravar_Log({QStringLiteral("CONTA CONTÁBIL"), QStringLiteral("NÃO INFORMADO."), QString(), true});
        if (FundoSaldos.isEmpty())
            Gravar_Log({QStringLiteral("CÓDIGO DO FUNDO"), QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("CONTA CONTÁBIL: ") + conta, true});

        const std::optional<TConsultaContaCorrente> consulta =
            Saldos_::TemDetalhe(tipo) ? Consulta_Detalhe(tipo.toInt(), true) : std::nullopt;
        if (consulta) {
            if (!DM || !DM->PCASP_OBJ)
                throw Exception(QStringLiteral("As regras do plano de contas (PCASP) não estão instaladas."));
            TContextoChave ctx;
            ctx.conta = conta;
            ctx.fundo = FundoSaldos;
            ctx.codigoSicom = CodigoSicom;
            ctx.anoAtu = AnoAtu;
            ctx.mes = mesAtu;
            ctx.tamanhoEmp = tamanhoEmp;
            if (tipo == QLatin1String("14")) {
                ctx.restosAbertos = Restos_Da_Conta();
                ctx.buscarResto = [this](const QString& ndoc, const QString& ano, TResto& resto) {
                    return Buscar_Resto(ndoc, ano, resto);
                };
            }
            // Transfers between entities: the duodécimo is checked first.
            if (tipo == QLatin1String("24") && perfil().balanceteDuodecimoTipo24)
                Verificar_Duodecimo(QStringLiteral("BALANCETE"));
            if (tipo == QLatin1String("29"))
                ctx.buscarContrato = [this](const QString& codigo, const QString& data) {
                    return Buscar_Contrato_Divida(codigo, data);
                };
            Reconstruir_Detalhes_Conta(tipo, conta, *consulta, ctx);
        }
        Proximo_Registro();
    }

    restosVazios = false;
    Gravar_Saldos_Mes(mes, ano);
    m_mesGravado = mes;
}

bool TModuloBalancete::Levar_Saldos_Finais()
{
    // Stored as doubles, the finals read back as the double's value to four
    // places; beyond 2^33 that reading is left to the stored rows.
    const Decimal limite(qint64(8589934592) * 10000, 4);
    Limpar_Finais_Anteriores(m_saldosMes.size());
    for (const TLinhaSaldo& l : m_saldosMes) {
        const Decimal final = l.inicial.value_or(Decimal(0, 4)) + l.debito - l.credito;
        if (l.detalhe.isEmpty() || final >= limite || final <= -limite)
            return false;
        // Two rows of one key in another account: which one the stored
        // rows give first is theirs to say.
        if (!Incluir_Final_Anterior(l.tipo, l.detalhe, Decimal::fromDouble(final.toDouble(), 4)))
            return false;
    }
    return true;
}

void TModuloBalancete::Reconstruir_Detalhes_Conta(const QString& tipo, const QString& conta,
                                                  const TConsultaContaCorrente& consulta, const TContextoChave& ctx)
{
    const int mes = mesAtu.toInt();
    // The movement conditions of the month and of the earlier months.
    const bool encerramento = mes == 13;
    const QString doMes = encerramento ? QStringLiteral("EXTRACT(MONTH FROM CONDIA_TCE.DATAE) = 12 "
                                                        "AND CONDIA_TCE.IE >= '30' AND CONDIA_TCE.UG = :UG")
                                       : QStringLiteral("EXTRACT(MONTH FROM CONDIA_TCE.DATAE) = :MES "
                                                        "AND CONDIA_TCE.IE < '30' AND CONDIA_TCE.UG = :UG");
    const QString anteriores = encerramento ? QStringLiteral("EXTRACT(MONTH FROM CONDIA_TCE.DATAE) <= 12 "
                                                             "AND CONDIA_TCE.IE < '30' AND CONDIA_TCE.UG = :UG2")
                                            : QStringLiteral("EXTRACT(MONTH FROM CONDIA_TCE.DATAE) < :MES2 "
                                                             "AND CONDIA_TCE.IE < '30' AND CONDIA_TCE.UG = :UG2");
    const int numeroTipo = tipo.toInt();
    const TConsultaContaCorrente anterior = Consulta_Detalhe(numeroTipo, false).value_or(consulta);
    const QString selecao = Campos_Conta_Corrente(numeroTipo, QStringLiteral("TCES"));
    const QString grupo = Campos_Conta_Corrente(numeroTipo, QStringLiteral("TCEG"));
    const auto parte = [&](bool atual, const QString& faixa) {
        const TConsultaContaCorrente& c = atual ? consulta : anterior;
        const QString n = atual ? QString() : QStringLiteral("2");
        // Columns before the chart's list (ended by ", ") carry the
        // type's own TIPOLCTO and IE.
        const bool proprios = !c.antesDaLista.isEmpty();
        return c.antesDaLista + selecao + (c.extras.isEmpty() ? QString() : QStringLiteral(", ") + c.extras)
               + (proprios ? QString()
                           : atual ? QStringLiteral(", 'ATU' AS TIPOLCTO") : QStringLiteral(", 'ANT' AS TIPOLCTO"))
               + (c.semIE ? QString() : QStringLiteral(", CONDIA_TCE.IE"))
               + (atual ? QStringLiteral(", SUM(CONDIA_TCE.DEBIT) AS DEBIT, SUM(CONDIA_TCE.CREDI) AS CREDI")
                        : QStringLiteral(", CAST(0 AS NUMERIC(18,4)) AS DEBIT, "
                                         "CAST(0 AS NUMERIC(18,4)) AS CREDI"))
               + QStringLiteral(" FROM CONDIA_TCE ") + c.juncoes + QStringLiteral(" WHERE ") + (atual ? doMes : anteriores)
               + faixa + QStringLiteral(" AND CONPLA_TCE.ESPECIFIC LIKE :ESPEC") + n + QStringLiteral(" AND CONDIA_TCE.BALCO = :CONTA")
               + n + QStringLiteral(" GROUP BY ") + c.grupoAntes + grupo
               + (c.extrasGrupo.isEmpty() ? QString() : QStringLiteral(", ") + c.extrasGrupo);
    };
    const QString especific = QStringLiteral("%(") + tipo + QStringLiteral(")%");
    TValores doMesValores = {{QStringLiteral("UG"), CodEntidade},
                             {QStringLiteral("ESPEC"), especific},
                             {QStringLiteral("CONTA"), conta}};
    if (!encerramento)
        doMesValores.push_back({QStringLiteral("MES"), mes});
    TValores todos = doMesValores;
    todos.push_back({QStringLiteral("UG2"), CodEntidade});
    if (!encerramento)
        todos.push_back({QStringLiteral("MES2"), mes});
    todos.push_back({QStringLiteral("ESPEC2"), especific});
    todos.push_back({QStringLiteral("CONTA2"), conta});
    const QString ordem = QStringLiteral(" ORDER BY ") + consulta.ordem;
    // The same months as a range of dates, which the account's index reads
    // alone, when no movement of the account falls outside the exercise.
    bool anoValido = false;
    const int ano = AnoAtu.toInt(&anoValido);
    bool noExercicio = anoValido && ano > 0;
    if (noExercicio) {
        Abrir_Consulta(QStringLiteral("SELECT FIRST 1 1 AS FORA FROM CONDIA_TCE WHERE (CONDIA_TCE.BALCO = :CONTA AND "
                                      "CONDIA_TCE.DATAE < :INICIO AND CONDIA_TCE.UG = :UG) OR (CONDIA_TCE.BALCO = "
                                      ":CONTA2 AND CONDIA_TCE.DATAE >= :FIM AND CONDIA_TCE.UG = :UG2)"),
                       CdsAux1,
                       {{QStringLiteral("CONTA"), conta},
                        {QStringLiteral("INICIO"), QDate(ano, 1, 1)},
                        {QStringLiteral("UG"), CodEntidade},
                        {QStringLiteral("CONTA2"), conta},
                        {QStringLiteral("FIM"), QDate(ano + 1, 1, 1)},
                        {QStringLiteral("UG2"), CodEntidade}});
        noExercicio = CdsAux1.Eof();
    }
    const QString faixa = QStringLiteral(" AND CONDIA_TCE.DATAE >= :INICIO AND CONDIA_TCE.DATAE < :FIM");
    const QString faixaAnteriores = QStringLiteral(" AND CONDIA_TCE.DATAE >= :INICIO2 AND CONDIA_TCE.DATAE < :FIM2");
    TValores doMesFaixa = doMesValores, todosFaixa = todos;
    const QDate inicioMes(ano, encerramento ? 12 : mes, 1);
    for (TValores* v : {&doMesFaixa, &todosFaixa})
        v->insert(v->end(), {{QStringLiteral("INICIO"), inicioMes}, {QStringLiteral("FIM"), inicioMes.addMonths(1)}});
    todosFaixa.insert(todosFaixa.end(), {{QStringLiteral("INICIO2"), QDate(ano, 1, 1)},
                                         {QStringLiteral("FIM2"), encerramento ? QDate(ano + 1, 1, 1) : inicioMes}});
    const auto texto = [&](bool anterioresTambem, bool emFaixa) {
        const QString f = emFaixa ? faixa : QString(), fa = emFaixa ? faixaAnteriores : QString();
        if (!anterioresTambem)
            return QStringLiteral("SELECT ") + parte(true, f) + ordem;
        return QStringLiteral("SELECT ") + parte(true, f) + QStringLiteral(" UNION SELECT ") + parte(false, fa) + ordem;
    };

    // January makes some keys otherwise than the later months; while a
    // rebuild goes on past it, its rows' keys are also made as February's
    // earlier-movement part makes them, so that February takes them.
    const bool chavesFevereiro = mes == 1 && atualizaSaldos;
    std::optional<TContextoChave> ctxFevereiro;
    if (chavesFevereiro) {
        ctxFevereiro.emplace(ctx);
        ctxFevereiro->mes = QStringLiteral("02");
    }

    // The keys are made before any row is booked: they read no booking.
    const auto ler = [&](const QString& sql, const TValores& valores) {
        Abrir_Medida(CdsAux1, sql, valores);
        // The columns are looked up once, at the account's first row.
        const TLerColuna colunas = Colunas_De(CdsAux1);
        std::optional<Saldos_::TColunasMovimento> movimento;
        std::vector<Saldos_::TMovimento> linhas;
        linhas.reserve(size_t(CdsAux1.RecordCount()));
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            ctx.perguntouJaneiro = false;
            TChaveContaCorrente k = Chave_Detalhe(numeroTipo, colunas, ctx);
            if (!movimento)
                movimento.emplace(CdsAux1);
            // The month is the only part of the context that differs.
            TChaveContaCorrente seguinte;
            if (ctxFevereiro)
                seguinte = ctx.perguntouJaneiro ? Chave_Detalhe(numeroTipo, colunas, *ctxFevereiro) : k;
            linhas.push_back({std::move(k.chave), std::move(k.alternativa), movimento->ie.AsString().trimmed(),
                              movimento->tipoLcto.AsString().trimmed(), Saldos_::Valor(movimento->debito),
                              Saldos_::Valor(movimento->credito), std::move(seguinte.chave),
                              std::move(seguinte.alternativa)});
        }
        return linhas;
    };

    // From February to December of a rebuild from January, the details that
    // moved before are the previous month's ones, so the month reads only
    // its own movements (distinct, as the union gives them). The closing
    // month's keys are made otherwise than the other months'.
    const std::pair<QString, QString> chaveConta{tipo, conta};
    const bool primeira = m_contasMes.insert(chaveConta).second;
    const auto levados = m_detalhesAnteriores.find(chaveConta);
    const Decimal zero(0, 4);
    std::vector<Saldos_::TMovimento> movimentos;
    bool levar = false;
    const auto anteriorDe = [&](const QString& chave, const QString& alternativa) {
        return Saldo_Final_Anterior(AnoAtu, mesAtu, CodEntidade, tipo, chave, zero, alternativa);
    };
    const bool levavel =
        primeira && mes >= 2 && mes <= 12 && levados != m_detalhesAnteriores.end() && levados->second.mes == mes;
    if (levavel) {
        movimentos = ler(QStringLiteral("SELECT DISTINCT ") + parte(true, noExercicio ? faixa : QString())
                             + ordem,
                         noExercicio ? doMesFaixa : doMesValores);
        levar = Saldos_::Pode_Levar(movimentos, levados->second.chaves, anteriorDe);
    }
    // Read by the range, in the order of another plan, the rows give the
    // same ones unless their order counts; then they are read as before.
    bool lidos = levar;
    if (!levavel && noExercicio) {
        movimentos = ler(texto(mes != 1, true), mes != 1 ? todosFaixa : doMesFaixa);
        lidos = Saldos_::Pode_Levar(movimentos, {}, anteriorDe, mes == 1 && perfil().balanceteJaneiroSomaAberturas);
    }
    if (!lidos)
        movimentos = ler(texto(mes != 1, false), mes != 1 ? todos : doMesValores);
    // The closing month of a year that nets the budget details books each
    // row's net on one side.
    const bool liquido = encerramento && perfil().balanceteEncerramentoLiquido && (numeroTipo == 11 || numeroTipo == 30);
    for (const Saldos_::TMovimento& m : movimentos) {
        if (!liquido) {
            Lancar_Detalhe({tipo, conta, m.chave, m.alternativa, m.ie, m.tipoLcto, m.debito, m.credito});
            continue;
        }
        const Decimal saldo = m.debito - m.credito;
        Lancar_Detalhe({tipo, conta, m.chave, m.alternativa, m.ie, m.tipoLcto, saldo.sign() > 0 ? saldo : zero,
                        saldo.sign() > 0 ? zero : zero - saldo});
    }
    if (levar)
        for (const auto& [chave, alternativa] : levados->second.chaves)
            Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, tipo, conta, chave, QString(), QStringLiteral("ANT"), zero,
                           zero, zero, alternativa);

    // What the next month's earlier-movement part lists: the details of this
    // month's rows, those of the earlier months among them. The rebuild's
    // last month has no next one to hand them to.
    if (!primeira || !atualizaSaldos || mes > 11) {
        if (levados != m_detalhesAnteriores.end())
            m_detalhesAnteriores.erase(levados);
        return;
    }
    TDetalhesAnteriores proximos;
    proximos.mes = mes + 1;
    if (levar)
        proximos.chaves = std::move(levados->second.chaves);
    for (Saldos_::TMovimento& m : movimentos)
        if (chavesFevereiro)
            proximos.chaves.emplace(std::move(m.chaveSeguinte), std::move(m.alternativaSeguinte));
        else
            proximos.chaves.emplace(std::move(m.chave), std::move(m.alternativa));
    m_detalhesAnteriores[chaveConta] = std::move(proximos);
}

bool TModuloBalancete::Saldos_Mes_Inalterados(int mes, int ano)
{
    // The stored rows are compared as they are fetched: a month holds tens
    // of thousands, and none of them is needed afterwards.
    std::vector<bool> achadas(m_saldosMes.size(), false);
    size_t lidas = 0;
    bool iguais = true;
    // The rows read back mostly in the order they were written: the row
    // after the one last found is tried first, the keys' table otherwise.
    size_t seguinte = 0;
    Saldos_::TLinhasLidas linhas([&](const std::vector<Variant>& r) {
        // CODIGO, CONTACONTABIL, CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL
        if (++lidas > m_saldosMes.size() || r[0].isNull() || r[0].toInt64() != 0 || r[3].isNull())
            return iguais = false;
        size_t n = m_saldosMes.size();
        if (seguinte < m_saldosMes.size() && !achadas[seguinte]) {
            const TLinhaSaldo& s = m_saldosMes[seguinte];
            const auto mesmo = [](const Variant& v, const QString& t) {
                return v.type() == Variant::Type::String ? v.stringValue() == t : v.toString() == t;
            };
            if (mesmo(r[3], s.detalhe) && mesmo(r[1], s.conta) && mesmo(r[2], s.tipo))
                n = seguinte;
        }
        if (n == m_saldosMes.size()) {
            const QString tipo = r[2].toString(), conta = r[1].toString(), detalhe = r[3].toString();
            const quint32 i = Posicao_Saldo(Hash_Saldo(tipo, conta, detalhe), tipo, conta, detalhe);
            if (i == TIndicePosicoes::kNenhuma || achadas[i])
                return iguais = false;
            n = i;
        }
        achadas[n] = true;
        seguinte = n + 1;
        const TLinhaSaldo& l = m_saldosMes[n];
        iguais = !l.detalhe.isEmpty() && Saldos_::Igual(r[4], l.inicial) && Saldos_::Igual(r[5], l.debito)
                 && Saldos_::Igual(r[6], l.credito)
                 && Saldos_::Igual(r[7], l.inicial.value_or(Decimal(0, 4)) + l.debito - l.credito);
        return iguais;
    });
    Abrir_Consulta(QStringLiteral("SELECT CODIGO, CONTACONTABIL, CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, "
                                  "SALDOFINAL FROM SICOM_MG_SALDOS WHERE EXERCICIO = :ANO AND MES = :MES "
                                  "AND EMPRESA = :EMPRESA"),
                   linhas,
                   {{QStringLiteral("ANO"), ano}, {QStringLiteral("MES"), mes}, {QStringLiteral("EMPRESA"), CodEntidade}});
    return iguais && lidas == m_saldosMes.size();
}

void TModuloBalancete::Gravar_Saldos_Mes(int mes, int ano)
{
    // Rebuilding from January computes every earlier month again, and those
    // have seldom changed since the last run: a month whose stored rows are
    // already the ones computed is not deleted and written again.
    if (Saldos_Mes_Inalterados(mes, ano))
        return;
    TFDConnection& c = DM->Conexao;
    if (!c.Connected())
        c.Open();
    // Inside the run's view a savepoint keeps the step whole; alone, a
    // transaction of its own.
    const bool dentro = c.InTransaction();
    try {
        if (dentro)
            c.ExecSQL(QStringLiteral("SAVEPOINT GAVRO_SALDOS"));
        else
            c.StartTransaction();
        Saldos_::TComando(QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE EXERCICIO = :ANO AND MES = :MES "
                                         "AND EMPRESA = :EMPRESA"))
            .Executar({{QStringLiteral("ANO"), ano}, {QStringLiteral("MES"), mes}, {QStringLiteral("EMPRESA"), CodEntidade}});
        Saldos_::TComando inclusao(
            QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, "
                           "CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, :EMPRESA, "
                           ":MES, :ANO, :CONTA, :TIPO, :DETALHE, :INICIAL, :DEBIT, :CREDIT, :FINAL)"));
        for (const TLinhaSaldo& l : m_saldosMes) {
            const Decimal inicial = l.inicial.value_or(Decimal(0, 4));
            inclusao.Executar(
                {{QStringLiteral("EMPRESA"), CodEntidade},
                 {QStringLiteral("MES"), mes},
                 {QStringLiteral("ANO"), ano},
                 {QStringLiteral("CONTA"), l.conta},
                 {QStringLiteral("TIPO"), l.tipo},
                 {QStringLiteral("DETALHE"), l.detalhe},
                 {QStringLiteral("INICIAL"), l.inicial ? Variant(*l.inicial) : Variant()},
                 {QStringLiteral("DEBIT"), l.debito},
                 {QStringLiteral("CREDIT"), l.credito},
                 {QStringLiteral("FINAL"), inicial + l.debito - l.credito}});
        }
        if (dentro)
            c.ExecSQL(QStringLiteral("RELEASE SAVEPOINT GAVRO_SALDOS"));
        else
            c.Commit();
    } catch (...) {
        try {
            if (dentro)
                c.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT GAVRO_SALDOS"));
            else
                c.Rollback();
        } catch (...) {
        }
        throw;
    }
    // The next month, and the file, read these rows within the run's view.
    if (m_leitura)
        m_leitura->Gravar();
}

QString TModuloBalancete::Campos_Conta_Corrente(int /*tipo*/, const QString& /*modo*/) { return QString(); }

void TModuloBalancete::Lancar_Detalhe(const TLancamentoDetalhe& l)
{
    Calcular_Saldo(AnoAtu, mesAtu, CodEntidade, l.tipo, l.conta, l.chave, l.ie, l.tipoLcto, Decimal(0, 4), l.debito,
                   l.credito, l.alternativa);
}

bool TModuloBalancete::Somar_Ao_Saldo(const QString& tipo, const QString& conta, const QString& chave,
                                      const Decimal& debito, const Decimal& credito)
{
    const quint32 i = Posicao_Saldo(Hash_Saldo(tipo, conta, chave), tipo, conta, chave);
    if (i == TIndicePosicoes::kNenhuma)
        return false;
    // The final balance is always the row's opening + debits - credits.
    m_saldosMes[i].debito += debito;
    m_saldosMes[i].credito += credito;
    return true;
}

void TModuloBalancete::Calcular_Saldo(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                                 const QString& conta, const QString& chave, const QString& IE,
                                 const QString& TipoLcto, const Decimal& inicial, const Decimal& debito,
                                 const Decimal& credito, const QString& segundaChave)
{
    Q_UNUSED(inicial);
    const Decimal zero(0, 4);
    if (Saldos_::Abertura(IE, TipoLcto)) {
        Acumular_Saldo(tipo, chave, conta, debito - credito, zero, zero, zero, segundaChave);
        return;
    }
    // January's ordinary movements leave the opening as it is (none on a new
    // row): only an opening entry sets it. Later months carry the previous
    // final, whatever amount it is.
    const std::optional<Decimal> abertura =
        mesAtu == QLatin1String("01")
            ? std::nullopt
            : std::optional<Decimal>(Saldo_Final_Anterior(ano, mes, entidade, tipo, chave, zero, segundaChave));
    Acumular_Saldo(tipo, chave, conta, abertura, debito, credito, zero, segundaChave);
}

Decimal TModuloBalancete::Saldo_Final_Anterior(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                                          const QString& chave, const Decimal& padrao,
                                          const QString& segundaChave) const
{
    Q_UNUSED(ano);
    Q_UNUSED(mes);
    Q_UNUSED(entidade);
    const Decimal* final = Final_Anterior(tipo, chave);
    if (!final && !segundaChave.isEmpty())
        final = Final_Anterior(tipo, segundaChave);
    return final ? *final : padrao;
}

void TModuloBalancete::Acumular_Saldo(const QString& tipo, const QString& chave, const QString& conta,
                                 const std::optional<Decimal>& inicial, const Decimal& debito,
                                 const Decimal& credito, const Decimal& final, const QString& segundaChave)
{
    Q_UNUSED(final);
    const bool semInicial = !inicial;
    // A new row's key goes in as it was looked up, its hash taken once.
    const size_t hash = Hash_Saldo(tipo, conta, chave);
    quint32 i = Posicao_Saldo(hash, tipo, conta, chave);
    if (i == TIndicePosicoes::kNenhuma && !segundaChave.isEmpty())
        i = Posicao_Saldo(Hash_Saldo(tipo, conta, segundaChave), tipo, conta, segundaChave);
    if (i == TIndicePosicoes::kNenhuma) {
        TLinhaSaldo l{tipo, conta, chave, std::nullopt, debito, credito};
        l.inicial = inicial;
        m_indiceSaldosMes.insert(hash, quint32(m_saldosMes.size()));
        m_saldosMes.push_back(std::move(l));
        return;
    }
    TLinhaSaldo& l = m_saldosMes[i];
    if (!semInicial)
        l.inicial = mesAtu == QLatin1String("01") && perfil().balanceteJaneiroSomaAberturas
                        ? l.inicial.value_or(Decimal(0, 4)) + *inicial
                        : *inicial;
    l.debito += debito;
    l.credito += credito;
}
