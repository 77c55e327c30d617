// The trial-balance carry-over of a full court trial-balance file of the
// large synthetic municipality: the file is written from the month's
// accounts (a record 10 per account of the chart's monthly balances, and the
// current-account records of each account's type, one per key of the
// month's journal), then loaded by the carry-over the way "Gravar" runs it,
// against a bare insert of the same rows (one prepared statement in one
// transaction, after the same removal), in rows a second.
#include "bench/BaseBench.h"
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TInstalacaoBench.h"

#include "core/TDM.h"
#include "lrf/TdmConfigSaldosMG.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/text/Codec.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace SaldosBench_ {

using BaseBench::ms;

using BaseBench::melhor;

// The detail columns after the account, per current-account type.
const std::map<QString, int> kDetalhes = {{QStringLiteral("11"), 11}, {QStringLiteral("12"), 3},
                                          {QStringLiteral("14"), 14}, {QStringLiteral("17"), 4},
                                          {QStringLiteral("18"), 2},  {QStringLiteral("19"), 2}};

// An amount of the file: its absolute value with a decimal comma.
QString Valor(const Decimal& v)
{
    Decimal a = v.rescaled(2);
    if (a < Decimal(0, 2))
        a = -a;
    return a.toString().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Natureza(const Decimal& v) { return v < Decimal(0, 2) ? QStringLiteral("C") : QStringLiteral("D"); }

QString Amounts(const Decimal& inicial, const Decimal& debito, const Decimal& credito, const Decimal& final)
{
    return Valor(inicial) + QLatin1Char(';') + Natureza(inicial) + QLatin1Char(';') + Valor(debito)
           + QLatin1Char(';') + Valor(credito) + QLatin1Char(';') + Valor(final) + QLatin1Char(';')
           + Natureza(final);
}

Decimal Dec(TFDQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? Decimal(0, 2) : f.AsCurrency();
}

// The month's trial-balance file of the entity; returns its lines.
qint64 EscreveArquivo(const QString& caminho, int mes)
{
    QByteArray texto;
    qint64 linhas = 0;
    const auto linha = [&](const QString& l) {
        texto += Codec::toCp1252(l) + "\r\n";
        ++linhas;
    };

    TFDQuery contas(&DM->Conexao);
    contas.setSQL(QStringLiteral("SELECT BALCO, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES "
                                 "WHERE UG = :UG AND MES = :MES ORDER BY BALCO"));
    contas.ParamByName(QStringLiteral("UG")).setAsInteger(MunicipioSintetico::kEntidade);
    contas.ParamByName(QStringLiteral("MES")).setAsString(QString::number(mes).rightJustified(2, QLatin1Char('0')));
    contas.Open();
    for (; !contas.Eof(); contas.Next())
        linha(QStringLiteral("10;") + contas.FieldByName(QStringLiteral("BALCO")).AsString().trimmed()
              + QStringLiteral(";00000000;")
              + Amounts(Dec(contas, "SALDO_INICIAL"), Dec(contas, "DEBIT"), Dec(contas, "CREDI"),
                        Dec(contas, "SALDO_FINAL")));
    contas.Close();

    // One current-account record per key of the month's journal, of the
    // account's own type.
    TFDQuery chaves(&DM->Conexao);
    chaves.setSQL(QStringLiteral(
        "SELECT D.BALCO, T.ESPECIFIC, D.FONCODIGO, D.CDFUNCAO, D.CDSUBFUNCAO, D.CDPROGRAMA, D.CDPROJATIV, D.CDCATEC, "
        "D.CODRE, D.CONTA, D.NDOC, "
        "SUM(CASE WHEN D.IE IN ('0', '1') OR EXTRACT(MONTH FROM D.DATAE) < :MES1 THEN D.DEBIT - D.CREDI ELSE 0 END) "
        "AS INICIAL, "
        "SUM(CASE WHEN D.IE NOT IN ('0', '1') AND EXTRACT(MONTH FROM D.DATAE) = :MES2 THEN D.DEBIT ELSE 0 END) AS DEB, "
        "SUM(CASE WHEN D.IE NOT IN ('0', '1') AND EXTRACT(MONTH FROM D.DATAE) = :MES3 THEN D.CREDI ELSE 0 END) AS CRED "
        "FROM CONDIA_TCE D JOIN CONPLA_TCE T ON T.BALCO = D.BALCO "
        "WHERE D.UG = :UG AND T.ESPECIFIC IS NOT NULL AND (D.IE IN ('0', '1') OR EXTRACT(MONTH FROM D.DATAE) <= :MES4) "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
    for (const char* p : {"MES1", "MES2", "MES3", "MES4"})
        chaves.ParamByName(QString::fromLatin1(p)).setAsInteger(mes);
    chaves.ParamByName(QStringLiteral("UG")).setAsInteger(MunicipioSintetico::kEntidade);
    chaves.Open();
    const QStringList colunas = {QStringLiteral("FONCODIGO"),  QStringLiteral("CDFUNCAO"),   QStringLiteral("CDSUBFUNCAO"),
                                 QStringLiteral("CDPROGRAMA"), QStringLiteral("CDPROJATIV"), QStringLiteral("CDCATEC"),
                                 QStringLiteral("CODRE"),      QStringLiteral("CONTA"),      QStringLiteral("NDOC")};
    for (; !chaves.Eof(); chaves.Next()) {
        const QString tipo = chaves.FieldByName(QStringLiteral("ESPECIFIC")).AsString().remove(QLatin1Char('(')).remove(
            QLatin1Char(')')).trimmed();
        const auto d = kDetalhes.find(tipo);
        if (d == kDetalhes.end())
            continue;
        const QString conta = chaves.FieldByName(QStringLiteral("BALCO")).AsString().trimmed();
        // Each detail cut so that the joined key fits the table's column.
        const int largura = std::max(1, (99 - int(conta.size())) / d->second - 1);
        QStringList l = {tipo, conta};
        for (int i = 0; i < d->second; ++i)
            l << chaves.FieldByName(colunas[i % colunas.size()]).AsString().trimmed().left(largura);
        const Decimal inicial = Dec(chaves, "INICIAL"), deb = Dec(chaves, "DEB"), cred = Dec(chaves, "CRED");
        linha(l.join(QLatin1Char(';')) + QLatin1Char(';') + Amounts(inicial, deb, cred, inicial + deb - cred));
    }
    chaves.Close();
    linha(QStringLiteral("99"));

    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(caminho));
    f.write(texto);
    return linhas;
}

// The file's rows as the table takes them, read beforehand: what the bare
// insert writes.
struct TLinha {
    QString tipo, conta, detalhe;
    Decimal inicial, debito, credito, final;
};

std::vector<TLinha> LeLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler %1").arg(caminho));
    std::vector<TLinha> r;
    for (const QByteArray& b : f.readAll().split('\n')) {
        const QStringList c = Codec::fromCp1252(b.trimmed()).split(QLatin1Char(';'));
        if (c.size() < 9)
            continue;
        const int ultimo = c.size() - 7; // the last detail column, from 0
        QString detalhe;
        for (int i = 1; i <= ultimo; ++i)
            detalhe += c[i] + QLatin1Char(';');
        const auto v = [&](int i, bool sinal) {
            Decimal x = Decimal::parse(c[i], QLatin1Char(',')).value_or(Decimal(0, 4)).rescaled(4);
            return sinal && c[i + 1].trimmed() == QLatin1String("C") ? -x : x;
        };
        r.push_back({c[0] == QLatin1String("10") ? QStringLiteral("00") : c[0], c[1], detalhe, v(ultimo + 1, true),
                     v(ultimo + 3, false), v(ultimo + 4, false), v(ultimo + 5, true)});
    }
    return r;
}

int uso()
{
    std::fprintf(stderr, "uso: saldos_bench [--semente N] [--mes MM] [--escala N] [--rodadas N] [--refazer] [--cache PASTA]\n");
    return 2;
}

} // namespace SaldosBench_

int main(int argc, char** argv)
{
    using namespace SaldosBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    int rodadas = 5;
    if (!TInstalacaoBench::LerArgumentos(app.arguments(), opcoes, rodadas))
        return uso();

    try {
        const TInstalacaoBench inst(opcoes, false);
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        DM = new TDM();
        const int mes = opcoes.municipio.mes;
        const int ano = opcoes.municipio.ano;
        const QString empresa = QString::number(MunicipioSintetico::kEntidade);
        const QString arquivo = QDir(inst.PastaSaida()).filePath(QStringLiteral("BALANCETE.CSV"));
        QDir().mkpath(inst.PastaSaida());
        const qint64 linhasArquivo = EscreveArquivo(arquivo, mes);
        const std::vector<TLinha> linhas = LeLinhas(arquivo);
        const qint64 bytes = QFileInfo(arquivo).size();
        std::printf("\ntransporte de saldos do balancete, entidade %d, %02d/%d: %lld linhas no arquivo (%lld bytes), "
                    "%zu registros; melhor de %d rodadas\n",
                    MunicipioSintetico::kEntidade, mes, ano, qlonglong(linhasArquivo), qlonglong(bytes), linhas.size(),
                    rodadas);

        // ---- the carry-over, as "Gravar" runs it
        TdmConfigSaldosMG dm;
        QString mensagem;
        const qint64 nsCarga = melhor("transporte (gravar)", rodadas, [&] {
            dialogos.Clear();
            dm.gravar(QString::number(mes), QString::number(ano), arquivo, empresa);
            mensagem = dialogos.Calls().empty() ? QString() : dialogos.Calls().back().text;
        });
        const qint64 gravadas = DM->Conexao
                                    .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM SICOM_MG_SALDOS WHERE EMPRESA = "
                                                                  ":EMPRESA AND MES = :MES AND EXERCICIO = :ANO"),
                                                   {Variant(qint64(MunicipioSintetico::kEntidade)), Variant(qint64(mes)),
                                                    Variant(qint64(ano))})
                                    .toInt64();

        // ---- the bare insert of the same rows
        const QString insercao = QStringLiteral(
            "INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACORRENTE, CONTACONTABIL, DETALHE, "
            "SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, :EMPRESA, :MES, :ANO, :TIPO, :CONTA, :DETALHE, "
            ":INICIAL, :DEBIT, :CREDIT, :FINAL)");
        const qint64 nsPuro = melhor("inclusão pura", rodadas, [&] {
            TFDConnection& c = DM->Conexao;
            c.StartTransaction();
            c.ExecSQL(QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE MES = :MES AND EXERCICIO = :ANO AND EMPRESA = "
                                     ":EMPRESA"),
                      {Variant(qint64(mes)), Variant(qint64(ano)), Variant(qint64(MunicipioSintetico::kEntidade))});
            for (const TLinha& l : linhas)
                c.ExecSQL(insercao, {Variant(qint64(MunicipioSintetico::kEntidade)), Variant(qint64(mes)),
                                     Variant(qint64(ano)), Variant(l.tipo), Variant(l.conta), Variant(l.detalhe),
                                     Variant(l.inicial), Variant(l.debito), Variant(l.credito), Variant(l.final)});
            c.Commit();
        });

        const double n = double(linhas.size());
        std::printf("\n%-24s %10s %12s\n", "etapa", "ms", "linhas/s");
        std::printf("%-24s %10.1f %12.0f\n", "transporte (gravar)", ms(nsCarga), n / (double(nsCarga) / 1e9));
        std::printf("%-24s %10.1f %12.0f\n", "inclusão pura", ms(nsPuro), n / (double(nsPuro) / 1e9));
        std::printf("razão transporte / inclusão pura: %.2f\n", double(nsCarga) / double(nsPuro));
        std::printf("linhas gravadas pelo transporte: %lld; mensagem: %s\n", qlonglong(gravadas), qPrintable(mensagem));
        delete DM;
        DM = nullptr;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
