#pragma once
// The frame of an annex report from 2021 on: page header (logo, entity,
// titles, period), the quadros stacked one below the other (a quadro without
// lines prints nothing), each row styled by its GRUPO through a rule table,
// and the place-and-date line with three signatures kept together at the
// end. What varies by year and annex is data.
#include "platform/report/ReportTypes.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TClientDataSet;
class TReport;

// What a report reads of its module when it prints.
struct TContextoRelatorioAnexo {
    // The quadro's table; nullptr when there is none.
    std::function<TClientDataSet*(const QString& anexo, const QString& quadro)> tabela;
    std::function<QDate()> dataIni;
    std::function<QDate()> dataFim;
    std::function<int()> exercicio;
    // Whether the sub-report of that name prints for the period the module
    // was last run for; unset: every quadro that has a table.
    std::function<bool(const QString& subRelatorio)> visivel;
};

// The row shades. The first three are desktop-scheme colours in the suite's
// layouts; here they are fixed light colours (see cor()).
enum class TSombraAnexo { I, A, C, W };

// What one row (or the else row) of a quadro's rule table sets. The
// components keep what the last row set, so every row sets all of this;
// an empty optional leaves that property as the last row left it.
struct TRegraLinhaAnexo {
    // The GRUPO (or LINHA) values the rule is for; the else row has none.
    std::vector<int> grupos;
    std::optional<TReportAlign> descricao = TReportAlign::Left;
    TReportAlign valores = TReportAlign::Right;
    // Text columns other than the description.
    TReportAlign textos = TReportAlign::Center;
    std::optional<bool> negrito = false;
    TSombraAnexo sombra = TSombraAnexo::W;
    bool brancoSeZero = false;
    bool valorOculto = false;
    // Every amount column of the row; unset: as the last row left it (at
    // first the column's own format).
    std::optional<QString> formato;
};

// The columns of a grid, description first, in mm from the left margin, and
// the inner rules; the outer rules stand at 0 and at the full width.
struct TGradeAnexo {
    std::vector<std::pair<double, double>> colunas;
    std::vector<double> divisorias;

    static const TGradeAnexo& A();
    static const TGradeAnexo& B_II();
    static const TGradeAnexo& B_IV();
    static const TGradeAnexo& C();
    static const TGradeAnexo& D();
    static const TGradeAnexo& E();
    static const TGradeAnexo& F();
    static const TGradeAnexo& G();
    static const TGradeAnexo& H();
};

struct TColunaAnexo {
    enum class Tipo { Descricao, Valor, Percentual, Texto };
    QString campo;
    Tipo tipo = Tipo::Valor;
};

struct TLegendaAnexo {
    QString texto;
    double tamanho = 0; // 0: the quadro's caption size
    TReportAlign alinhamento = TReportAlign::Center;
    // When `ate` is past `de`: the caption stands over that span (mm from
    // the quadro's left), not over its whole cell.
    double de = 0;
    double ate = 0;
};

// A caption over several columns, the columns' own captions under it; the
// columns outside it have their caption across both levels.
struct TLegendaSuperiorAnexo {
    QString texto;
    int primeira = 1; // columns, 0 = description
    int ultima = 1;
    double tamanho = 0;
};

struct TQuadroRelatorioAnexo {
    enum class Titulo { Esquerda, Centro, CentroComRegua };

    QString quadro; // the table's quadro code
    QString nome;   // the sub-report's name
    QString titulo;
    QString nomeTitulo;
    double tamanhoTitulo = 8;
    Titulo posicaoTitulo = Titulo::Esquerda;
    // The title prints only from this exercise on.
    int tituloDesdeAno = 0;

    std::vector<TLegendaAnexo> legendas; // one per column; none: no caption strip
    double tamanhoLegenda = 0;           // 0: the row size
    std::optional<TLegendaSuperiorAnexo> superior;
    // Further upper captions beside `superior`, each over its own columns.
    std::vector<TLegendaSuperiorAnexo> superiores;
    double alturaLegenda = 5;
    // No title band at all: the rows go on in the grid above.
    bool semBandaTitulo = false;

    TGradeAnexo grade;
    std::vector<TColunaAnexo> colunas; // in grid order
    double tamanhoFonte = 9;
    QString familiaDescricao; // empty: the rows' font
    double alturaLinha = 4.5;
    double margemTexto = 0; // the texts' distance from the row's top
    double alturaSumario = 0.5; // the band of the closing rule

    // Never printed.
    bool oculto = false;
    // Hidden for good once the entity record's MEXER reaches this year.
    int ocultoDesdeAno = 0;

    QString campoGrupo = QStringLiteral("GRUPO");
    std::vector<TRegraLinhaAnexo> regras;
    TRegraLinhaAnexo senao;
};

struct TDefinicaoRelatorioAnexo {
    QString anexo; // "II" ...
    QString nome;  // the report's name, e.g. "anexoII"
    QString titulo1, titulo2, titulo3;
    double tamanhoTitulo1 = 10, tamanhoTitulo2 = 10, tamanhoTitulo3 = 10, tamanhoPeriodo = 10;
    std::vector<TQuadroRelatorioAnexo> quadros; // in print order
};

class TRelatorioAnexo {
public:
    TRelatorioAnexo(TDefinicaoRelatorioAnexo definicao, TContextoRelatorioAnexo contexto);
    ~TRelatorioAnexo();
    TRelatorioAnexo(const TRelatorioAnexo&) = delete;
    TRelatorioAnexo& operator=(const TRelatorioAnexo&) = delete;

    TReport& relatorio() { return *m_relatorio; }
    const TDefinicaoRelatorioAnexo& definicao() const { return m_definicao; }

    // "PERÍODO: DE dd/mm/yyyy ATÉ dd/mm/yyyy".
    static QString linhaPeriodo(const QDate& ini, const QDate& fim);
    // "31 de dezembro de 2024": Portuguese months whatever the locale.
    static QString dataPorExtenso(const QDate& data);
    static QColor cor(TSombraAnexo sombra);
    // The rule of the row whose GRUPO is `grupo`: the first that lists it,
    // else the else row.
    static const TRegraLinhaAnexo& regra(const TQuadroRelatorioAnexo& quadro, int grupo);

    // Printer fonts of the layouts and what stands in for them.
    static QString fonteRoman();
    static QString fonteDraft();

private:
    struct TSub;
    void montaCabecalho();
    void montaQuadro(const TQuadroRelatorioAnexo& q);
    void montaAssinaturas();
    void preparaImpressao();
    void aplicaRegra(TSub& s);

    TDefinicaoRelatorioAnexo m_definicao;
    TContextoRelatorioAnexo m_contexto;
    std::unique_ptr<TReport> m_relatorio;
    std::vector<std::unique_ptr<TSub>> m_subs;
    QByteArray m_logo;
};
