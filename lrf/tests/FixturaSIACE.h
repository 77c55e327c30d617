#pragma once
// A small municipality for the SIACE/LRF text files: revenue with its
// forecast, deductions and transfers, expense with commitments, annulments,
// liquidations and schedule, a pension fund with its cash book, and the
// suite's annex documents as data packets in the store. Dates fall in the
// year given, months 01 to 04.
#include "core/testkit/TestInstalacao.h"
#include "lrf/ITelaSIACE.h"
#include "platform/testkit/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace FixturaSIACE {

// Without the client row when the installation already has one.
inline QStringList linhas(const QString& ano, bool comCliente = true)
{
    const QStringList modelo = {
        "INSERT INTO CADCLI (PK_CADCLI, MEXER, EST) VALUES (1, '@', 'MG')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', 2)",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_PLANO_PREV) VALUES (8, 'INSTITUTO', 8, 'P')",
        // Revenue allocations: the same codes read by both charts.
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (1, '1112.02.00.00', 'IPTU', 1, 1000, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (2, '1118.01.1.0.00', 'IPTU 2018', 1, 2000, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (3, '1721.01.02.00', 'FPM', 1, 5000, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (4, '1718.01.2.1.00', 'FPM 2018', 1, 6000, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (5, '1325.00.00', 'RENDIMENTOS', 1, 300, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (6, '1210.00.00', 'CONTRIBUICOES', 1, 400, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (7, '2211.01.00', 'PRIVATIZACAO', 1, 700, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (8, '2421.00.00', 'TRANSF CAPITAL', 1, 800, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (9, '7210.00.00', 'INTRA', 8, 900, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (10, '8310.00.00', 'AMORTIZACAO', 1, 100, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA, FONGRUPO, BALCO_TCED) VALUES "
        "(11, '1940.00.00', 'APORTE', 8, 120, 'N', '00', '451120200')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (20, '9511.00.00', 'DED FUNDEB', 1, 0, 'N')",
        "INSERT INTO RECDIS (FICHA, CODRE, NOME, EMPRESA, TOTOR, EXTRA) VALUES (21, '9111.00.00', 'DED OUTRAS', 1, 0, 'N')",
        "INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 1, 100, '@-01-15')",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '@-01-10', 100)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 1, '@-02-27', 608.9)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (3, 2, '@-01-11', 300)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (4, 3, '@-01-20', 1000)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (5, 4, '@-02-20', 1500)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (6, 5, '@-02-05', 25.5)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (7, 6, '@-02-06', 50)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (8, 7, '@-03-07', 70)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (9, 8, '@-01-08', 80)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (10, 9, '@-01-09', 90)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (11, 10, '@-04-10', 10)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (12, 11, '@-01-12', 12)",
        // Deduction postings on the deduction accounts, pointing at IPTU.
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (13, 20, '@-01-10', -20, 1)",
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (14, 21, '@-02-27', -10, 1)",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE_REF) VALUES (1, 1, -200, '9511.00.00')",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE_REF) VALUES (2, 1, -500, '9111.00.00')",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE_REF) VALUES (3, 8, -50, '9124.00.00')",
        // Monthly forecast; the services heading has a forecast only.
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO) VALUES "
        "(1, '1112.02.00.00', 90, 95, 10, 11, 1, 2)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL) VALUES (2, '1118.01.1.0.00', 80, 85, 20, 21)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO) VALUES (3, '1610.00.00', 5, 6)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL) VALUES (4, '9511.00.00', -15, -16, -3, -4)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO) VALUES (5, '9111.00.00', -7, -8)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL) VALUES (6, '2211.01.00', 0, 40, 30, 0)",
        "INSERT INTO PREREC (PK_PREREC, CODRE, VJANEIRO, VFEVEREIRO, VNOVEMBRO, VDEZEMBRO) VALUES (7, '1758.00.00', 11, 12, 3, 4)",
        // Expense allocations.
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(100, 1, '3.1.90.11.00', '04', '122', 5000, 'N', '3', '1', '11')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(101, 2, '3.1.90.11.00', '01', '031', 3000, 'N', '3', '1', '11')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(102, 1, '4.4.90.51.00', '12', '361', 8000, 'N', '4', '4', '51')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(103, 1, '4.5.90.66.00', '28', '846', 1000, 'N', '4', '5', '66')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(104, 8, '4.4.90.52.00', '09', '272', 600, 'N', '4', '4', '52')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO, DOTAC, EXTRA, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(105, 1, '3.3.90.39.00', '99', '999', 100, 'N', '3', '3', '39')",
        "INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 100, 250, '@-01-10')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(1, 100, 1000, '@-01-05', '3.1.90.11.05', '3', '1', '11')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(2, 100, 400, '@-02-03', '3.1.90.94.02', '3', '1', '94')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(3, 101, 700, '@-01-08', '3.1.90.11.01', '3', '1', '11')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(4, 102, 2000, '@-02-10', '4.4.90.51.00', '4', '4', '51')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(5, 103, 300, '@-02-20', '4.5.90.66.00', '4', '5', '66')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO, PKEMPA, CFPRO_ANT) VALUES "
        "(6, 100, -100, '@-02-20', '3.1.90.11.05', '3', '1', '11', 1, '12.361.0001.2001')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(7, 104, 150, '@-01-12', '4.4.90.52.00', '4', '4', '52')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(8, 100, 80, '@-01-06', '3.1.90.11.06', '3', '1', '11')",
        "INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, CATEC, CATEGORIA, GRUPO, ELEMENTO) VALUES "
        "(9, 102, 500, '@-03-10', '4.4.90.51.00', '4', '4', '51')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (1, 600, '@-01-25')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (2, 400, '@-02-15')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (3, 700, '@-01-30')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (4, 500, '@-02-28')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (7, 150, '@-01-31')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (8, 80, '@-01-26')",
        "INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (9, 200, '@-04-02')",
        "INSERT INTO CRODES (PK_CRODES, CATEGORIA, GRUPO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL) VALUES (1, '3', '1', 900, 950, 970, 980)",
        "INSERT INTO CRODES (PK_CRODES, CATEGORIA, GRUPO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL) VALUES (2, '4', '4', 100, 2000, 400, 0)",
        // The pension fund's cash book and the transfer it received.
        "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 8)",
        "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 1)",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES (1, 1, '111110100')",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES (1, 2, '114110000')",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES (1, 3, '111120000')",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES (2, 1, '111120000')",
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 1, 1, '@-01-05', 0, 300)",
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (2, 1, 2, '@-01-09', 200, 1000)",
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (3, 1, 3, '@-02-03', 0, 50)",
        "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (4, 2, 1, '@-02-03', 0, 999)",
        "INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, FICHARECEITA, DTLAN, VALOR) VALUES (1, 11, '@-01-10', 75)",
    };
    QStringList r;
    for (QString l : modelo)
        if (comCliente || !l.startsWith(QLatin1String("INSERT INTO CADCLI")))
            r << l.replace(QLatin1Char('@'), ano);
    return r;
}

// A data packet of the fixture folder into the store under its name.
inline void guardaDocumento(TestInstalacao& inst, const QString& arquivo, const QString& nome)
{
    QFile f(GoldenFile::SourcePath(QStringLiteral("lrf/tests/fixtures/siace/") + arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    inst.Executa(inst.Ano(),
                 QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES (:N, :A, -1)"),
                 {Variant(nome), Variant(f.readAll())});
}

// The annex 4 documents of months 01 to 04 and the actuarial projection.
inline void guardaDocumentos(TestInstalacao& inst, bool comProjecao = true)
{
    guardaDocumento(inst, QStringLiteral("anexo4_a.xml"), QStringLiteral("BIM01_RREO_ANEXO04_SICONFI.XML"));
    guardaDocumento(inst, QStringLiteral("anexo4_b.xml"), QStringLiteral("BIM02_RREO_ANEXO04_SICONFI.XML"));
    guardaDocumento(inst, QStringLiteral("anexo4_a.xml"), QStringLiteral("BIM03_RREO_ANEXO04_SICONFI.XML"));
    guardaDocumento(inst, QStringLiteral("anexo4_b.xml"), QStringLiteral("BIM04_RREO_ANEXO04_SICONFI.XML"));
    if (comProjecao)
        guardaDocumento(inst, QStringLiteral("anexo10.xml"), QStringLiteral("RREO_ANEXO10.XML"));
}

// The window as the run sees it: bars, label and check list, with a hook on
// every chance the run gives the window to react.
class TelaGravada : public ITelaSIACE {
public:
    explicit TelaGravada(const QStringList& itens) : m_itens(itens), m_marcados(itens.size(), true) {}

    std::map<Barra, int> pos, tot;
    std::map<Barra, bool> visivel;
    QStringList textos;
    std::function<void()> aoProcessar;

    void marcaTodos(bool m) { m_marcados.fill(m); }
    void marca(const QString& item, bool m) { m_marcados[m_itens.indexOf(item)] = m; }

    int posicao(Barra b) const override { return pos.count(b) ? pos.at(b) : 0; }
    int total(Barra b) const override { return tot.count(b) ? tot.at(b) : 0; }
    void definePosicao(Barra b, int v) override { pos[b] = v; }
    void defineTotal(Barra b, int v) override { tot[b] = v; }
    void exibeBarra(Barra b, bool v) override { visivel[b] = v; }
    void exibeTexto(const QString& t) override { textos << t; }
    int itens() const override { return int(m_itens.size()); }
    QString item(int i) const override { return m_itens.at(i); }
    bool marcado(int i) const override { return m_marcados.at(i); }
    void processaMensagens() override
    {
        if (aoProcessar)
            aoProcessar();
    }

private:
    QStringList m_itens;
    QList<bool> m_marcados;
};

// The files of a folder, sorted.
inline QStringList arquivosDe(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace FixturaSIACE
