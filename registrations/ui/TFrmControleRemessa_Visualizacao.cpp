// The submission-control window: viewing one submission, the composing
// page's set-up, the oldest package date with the deadline, and how both
// grids draw their cells.
#include "registrations/ui/TFrmControleRemessa.h"

#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDQuery.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace TFrmControleRemessa_Visualizacao_ {

// Both cell styles and the legend draw from these constants, so a colour changed here keeps the
// grids and the legend in step.
const QColor Preto(0, 0, 0);
const QColor Branco(255, 255, 255);
const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);
const QColor Azul(0, 0, 255);
const QColor Marinho(0, 0, 128);
const QColor Cinza(128, 128, 128);
const QColor Marrom(128, 0, 0);
const QColor Laranja(255, 128, 0);

// Must equal the combo box item character for character: mostraTipoReenvio finds the item by this
// text and ModoRetificacao compares against it.
const QString Retificacao = QStringLiteral("2 - RETIFICAÇÃO");

// The day the suite takes for "no date" (30/12/1899) and any day before it.
bool temData(const Variant& v)
{
    if (v.isNull())
        return false;
    // The time of day is dropped before the test, so 30/12/1899 14:00 still counts as no date;
    // 31/12/1899 is the first day that counts.
    const QDate d = v.toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30);
}

// Gives an invalid QDate for a missing date. Two missing dates therefore compare equal, so a
// caller that needs a real match has to test validity as well.
QDate diaDe(const Variant& v)
{
    return temData(v) ? v.toDateTime().date() : QDate();
}

// Reads a whole number whether the field holds a number or text. Null and text that is not
// entirely a number give 0: " 12 " gives 12, "12a" gives 0. The callers take 0 as "no submission
// number".
int inteiro(const Variant& v)
{
    if (v.isNull())
        return 0;
    if (v.isNumeric())
        return int(v.toInt64());
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The situation text of a procurement status; none for anything else.
QString textoSituacao(const Variant& v)
{
    // The position in the array is the status code, so the order of the texts must not change.
    // They hold accented UTF-8 or plain text alike and go through fromUtf8.
    static const char* const textos[] = {"0-Iniciada", "1-Aberta",     "2-Classificada", "3-Encerrada", "4-Anulada",
                                         "5-Deserta",  "6-Fracassada", "7-Revogada",     "8-Adiada"};
    bool ok = false;
    // A null value never reaches toInt, so ok stays false and the result is empty. "3" gives
    // "3-Encerrada"; "9" converts but falls outside 0 to 8 and gives an empty text.
    const int n = v.isNull() ? -1 : v.toString().trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 8 ? QString::fromUtf8(textos[n]) : QString();
}

// One row of a dataset read without moving its cursor.
class Linha {
public:
    // Keeps a borrowed pointer to the dataset, so an instance must not outlive it. The style
    // methods build one per cell and drop it on return.
    Linha(const TDataSet* ds, int linha) : m_ds(ds), m_linha(linha) {}
    Variant valor(const QString& campo) const
    {
        // A missing dataset or an unknown field yields a null value instead of an error, so a
        // style test on an absent field simply does not apply.
        const TField* f = m_ds ? m_ds->FindField(campo) : nullptr;
        return f ? m_ds->valueAt(m_linha, *f) : Variant();
    }
    QString texto(const QString& campo) const { return valor(campo).toString(); }
    // Gives the text as the field formats it for display, meant for drawing. Decisions use valor
    // or texto, which return the stored value and do not depend on formatting.
    QString exibido(const QString& campo) const
    {
        const TField* f = m_ds ? m_ds->FindField(campo) : nullptr;
        return f ? f->displayTextOf(m_ds->valueAt(m_linha, *f)) : QString();
    }

private:
    const TDataSet* m_ds;
    int m_linha;
};

// Draws one 16x16 icon. The number is the icon's identity: EstiloProcesso and montaLegenda refer
// to these numbers as literals, so existing cases must keep their place. A number without a case
// gives a transparent icon.
QPixmap imagem(int i)
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn; the
    // transparent parts let the cell's background show through.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    auto caixa = [&](const QColor& borda) {
        g.setPen(QPen(borda, 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 1.5, 12, 12));
    };
    auto cruz = [&](const QColor& cor) {
        g.setPen(QPen(cor, 2));
        g.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
        g.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
    };
    auto tique = [&](const QColor& cor) {
        g.setPen(QPen(cor, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath v;
        v.moveTo(3.5, 8);
        v.lineTo(6.5, 11);
        v.lineTo(12.5, 4);
        g.setBrush(Qt::NoBrush);
        g.drawPath(v);
    };
    auto seta = [&](const QColor& cor, bool direita) {
        g.setPen(Qt::NoPen);
        g.setBrush(cor);
        // The two arrows mirror each other about x = 8: each x of one is 16 minus the x of the
        // other, so the tip at 14 becomes the tip at 2.
        QPolygonF s;
        if (direita)
            s << QPointF(2, 6) << QPointF(8, 6) << QPointF(8, 2.5) << QPointF(14, 8) << QPointF(8, 13.5)
              << QPointF(8, 10) << QPointF(2, 10);
        else
            s << QPointF(14, 6) << QPointF(8, 6) << QPointF(8, 2.5) << QPointF(2, 8) << QPointF(8, 13.5)
              << QPointF(8, 10) << QPointF(14, 10);
        g.drawPolygon(s);
    };
    switch (i) {
    case 0: caixa(QColor(120, 120, 120)); break;
    case 1: cruz(QColor(220, 0, 0)); break;
    case 2: tique(QColor(0, 70, 220)); break;
    case 3: // page with a pencil (not used)
        caixa(QColor(90, 90, 90));
        g.setPen(QPen(QColor(200, 120, 0), 2));
        g.drawLine(QPointF(5, 11), QPointF(11, 5));
        break;
    case 4: // printer (not used)
        g.setPen(QPen(QColor(60, 60, 60), 1));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(QRectF(1.5, 6.5, 13, 6));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(4.5, 2.5, 7, 4));
        break;
    case 5: {
        g.setPen(QPen(QColor(150, 110, 0), 1));
        g.setBrush(QColor(255, 210, 0));
        QPolygonF t;
        t << QPointF(8, 1.5) << QPointF(14.5, 14) << QPointF(1.5, 14);
        g.drawPolygon(t);
        g.setPen(QPen(Qt::black, 1.6));
        g.drawLine(QPointF(8, 5.5), QPointF(8, 10));
        g.drawPoint(QPointF(8, 12.2));
        break;
    }
    case 6: tique(QColor(140, 140, 140)); break;
    case 7: cruz(QColor(150, 150, 150)); break;
    case 8:
        g.setPen(QPen(QColor(80, 80, 80), 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 2.5, 13, 12));
        g.setBrush(QColor(210, 40, 40));
        g.drawRect(QRectF(1.5, 2.5, 13, 3.5));
        g.setPen(QPen(QColor(80, 80, 80), 1));
        // The steps give x = 4, 7, 10 and y = 8, 11, which makes six dots for the days on the
        // calendar page.
        for (int x = 4; x <= 12; x += 3)
            for (int y = 8; y <= 12; y += 3)
                g.drawPoint(QPointF(x, y));
        break;
    case 9: seta(QColor(0, 160, 0), true); break;
    case 10: seta(QColor(0, 90, 220), false); break;
    case 11: tique(Laranja); break;
    default: break;
    }
    return p;
}

// Paints a grid's cells as the window describes them.
class Delegado : public QStyledItemDelegate {
public:
    using TEstilo = std::function<TFrmControleRemessa::TEstiloCelula(int linha, const QString& campo, bool selecionada)>;
    // The delegate holds no rules of its own: it asks the callback for the style of each cell,
    // which lets both grids share this class with different rules.
    Delegado(TModeloGradeCadastro* modelo, TEstilo estilo, QObject* parent)
        : QStyledItemDelegate(parent), m_modelo(modelo), m_estilo(std::move(estilo))
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& index) const override
    {
        const TColunaGrade* c = m_modelo->Coluna(index.column());
        // A column that has no definition or no field behind it cannot be described by the
        // callback, so it gets the standard Qt painting.
        if (!c || !m_modelo->Campo(index.column())) {
            QStyledItemDelegate::paint(p, opcao, index);
            return;
        }
        // The focused cell counts as selected too, so the current cell stays highlighted even when
        // the selection state is not set on it.
        const bool selecionada = opcao.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const TFrmControleRemessa::TEstiloCelula e = m_estilo(index.row(), c->Campo, selecionada);
        p->save();
        // The whole cell is painted here without the base class, so the selection colour appears
        // only because the style puts it in Fundo.
        p->fillRect(opcao.rect, e.Fundo);
        // Images are drawn in list order, later ones on top, with x counted from the cell's left
        // edge. In a row 24 pixels high the icon starts (24 - 16) / 2 = 4 pixels down.
        for (const auto& [img, x] : e.Imagens) {
            const QPixmap& px = TFrmControleRemessa::ImageListFlagsGrid().at(size_t(img));
            p->drawPixmap(opcao.rect.left() + x, opcao.rect.top() + (opcao.rect.height() - 16) / 2, px);
        }
        if (e.ComTexto) {
            QFont f = opcao.font;
            // Bold and strike-out are set before the text is measured below, because bold text is
            // wider and would otherwise be cut at the wrong place.
            f.setBold(e.Negrito);
            f.setStrikeOut(e.Riscado);
            p->setFont(f);
            p->setPen(e.Fonte);
            // Leaves 2 pixels free on each side. With a shift of 16 the text starts 18 pixels in,
            // clear of a 16-pixel icon drawn at offset 1.
            const QRect r = opcao.rect.adjusted(2 + e.DeslocamentoTexto, 0, -2, 0);
            // Only the horizontal part of the model's alignment is used; the text is always
            // centred vertically.
            const auto alinhamento = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            const QString texto = QFontMetrics(f).elidedText(e.Texto, Qt::ElideRight, r.width());
            p->drawText(r, int((alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), texto);
        }
        // Pairs with save above, so that the font and pen of this cell do not carry over into the
        // next one painted with the same painter.
        p->restore();
    }

private:
    TModeloGradeCadastro* m_modelo;
    TEstilo m_estilo;
};

} // namespace TFrmControleRemessa_Visualizacao_

const std::vector<QPixmap>& TFrmControleRemessa::ImageListFlagsGrid()
{
    // Built on the first call and kept for the rest of the run. A QPixmap needs the GUI
    // application to exist, so the list must not become a global built at program start.
    static const std::vector<QPixmap> imagens = [] {
        std::vector<QPixmap> r;
        // The limit must cover the highest icon number in use, 11, since the readers index with
        // at(), which throws for a number beyond the list.
        for (int i = 0; i < 12; ++i)
            r.push_back(TFrmControleRemessa_Visualizacao_::imagem(i));
        return r;
    }();
    return imagens;
}

// Returns an invalid colour for a phase other than 1, 2 or 3. Callers either test isValid or have
// already matched the phase, so that an invalid colour does not replace the row's background.
QColor TFrmControleRemessa::CorFasePacote(const QString& fasePacote)
{
    if (fasePacote == TdmProcLic::FasePacote1())
        return QColor(214, 230, 245);
    if (fasePacote == TdmProcLic::FasePacote2())
        return QColor(250, 220, 249);
    if (fasePacote == TdmProcLic::FasePacote3())
        return QColor(255, 196, 196);
    return QColor();
}

bool TFrmControleRemessa::ModoRetificacao() const
{
    // isVisibleTo asks whether the combo box would show within its panel. Plain isVisible would be
    // false while the page itself is still hidden, and the mode has to be readable before the page
    // is brought up.
    return ComboBoxTipoReenvio->isVisibleTo(PanelCabecalho)
           && ComboBoxTipoReenvio->currentText() == TFrmControleRemessa_Visualizacao_::Retificacao;
}

bool TFrmControleRemessa::EmEdicao() const
{
    // The data module may not exist yet; in that case nothing can be in edit.
    if (!FDmProcLic)
        return false;
    // The leading :: selects the free function of the same name; without it the name would resolve
    // to this method.
    return ::EmEdicao(FDmProcLic->cdsCtrl_Remessa);
}

// Describes one cell of the submissions grid. The layers go from general to specific and later
// ones win: striped background, selection, then the rule of the field, and last the strike-out
// that runs across the row.
TFrmControleRemessa::TEstiloCelula TFrmControleRemessa::EstiloRemessa(int linha, const QString& campo,
                                                                      bool selecionada) const
{
    using namespace TFrmControleRemessa_Visualizacao_;
    TEstiloCelula e;
    // Rows count from 0 here, so the first row has an even index and takes the colour for odd
    // rows.
    e.Fundo = linha % 2 == 0 ? TModeloGradeCadastro::CorImpar() : TModeloGradeCadastro::CorPar();
    e.Fonte = Preto;
    if (selecionada)
        e.Fundo = TModeloGradeCadastro::CorSelecionada();
    TClientDataSet* l = lista();
    // The grid may ask for a row that the dataset does not have, for example when it is empty or
    // closed. Such a cell keeps the plain background and no text.
    if (!l || !l->Active() || l->IsEmpty() || linha < 0 || linha >= l->RecordCount())
        return e;
    const Linha r(l, linha);
    e.Texto = r.exibido(campo);
    // Field names are compared in upper case, so the column definitions may write them in any
    // case.
    const QString c = campo.toUpper();
    const Variant v = r.valor(c);
    if (c == QLatin1String("EMPRESA") || c == QLatin1String("DECLARANTE_CNPJ") || c == QLatin1String("DECLARANTE_RAZAO")) {
        e.Fonte = Marinho;
    } else if (c == QLatin1String("AMBIENTE")) {
        if (v.toString() == QLatin1String("TESTE"))
            e.Fonte = Vermelho;
        else if (v.toString() == QLatin1String("PRODUCAO"))
            e.Fonte = Verde;
    } else if (c == QLatin1String("SITUACAO")) {
        e.Negrito = true;
        if (v.toString() == QLatin1String("Digitada"))
            e.Fonte = Azul;
        else if (v.toString() == QLatin1String("Enviada"))
            e.Fonte = Verde;
    } else if (c == QLatin1String("STATUS_ENVIO")) {
        // This status is compared without regard to case, unlike SITUACAO and AMBIENTE, which must
        // match exactly as written.
        const QString s = v.toString().toUpper();
        if (s == QLatin1String("SUCESSO"))
            e.Fonte = Verde;
        else if (s == QLatin1String("ERRO"))
            e.Fonte = Vermelho;
    } else if (c == QLatin1String("DT_ENVIO")) {
        if (temData(v)) {
            e.Fonte = Verde;
            e.Negrito = true;
        }
    } else if (c == QLatin1String("CHAVE_VERIFICACAO")) {
        if (!v.toString().trimmed().isEmpty()) {
            e.Fonte = Verde;
            e.Negrito = true;
        }
    } else if (c == QLatin1String("REMESSA_REF")) {
        // The orange is set after the selection colour and therefore stays visible on a selected
        // row. This cell is also left out of the strike-out below, so the number remains easy to
        // read.
        if (inteiro(v) > 0) {
            e.Fundo = Laranja;
            e.Fonte = Branco;
            e.Negrito = true;
        }
    }
    // A submission another one rectified.
    if (c != QLatin1String("REMESSA_REF") && inteiro(r.valor(QStringLiteral("REMESSA_REF"))) > 0)
        e.Riscado = true;
    return e;
}

// Describes one cell of the processes grid in four layers: stripe and selection, a font colour for
// the whole row, a background for the field, and finally icons. Each layer may overwrite the one
// before, so the order of the blocks decides which colour is seen. It reads by row number and
// never moves the cursor, as it runs during painting.
TFrmControleRemessa::TEstiloCelula TFrmControleRemessa::EstiloProcesso(int linha, const QString& campo,
                                                                       bool selecionada) const
{
    using namespace TFrmControleRemessa_Visualizacao_;
    TEstiloCelula e;
    e.Fundo = linha % 2 == 0 ? TModeloGradeCadastro::CorImpar() : TModeloGradeCadastro::CorPar();
    e.Fonte = Preto;
    if (selecionada)
        e.Fundo = TModeloGradeCadastro::CorSelecionada();
    const TFDQuery* ds = FDigitacaoProcesso.get();
    if (!ds || !ds->Active() || ds->IsEmpty() || linha < 0 || linha >= ds->RecordCount())
        return e;
    const Linha r(ds, linha);
    const QString c = campo.toUpper();
    e.Texto = r.exibido(c);
    const bool editavel = r.texto(QStringLiteral("EDITAVEL")) == QLatin1String("S");
    const bool marcado = r.texto(QStringLiteral("MARCADO")) == QLatin1String("S");
    const bool daRemessa = r.texto(QStringLiteral("OPERACIONAL")).startsWith(QLatin1String("#0"));
    const bool retificacao = ModoRetificacao();
    const QString comp = r.texto(QStringLiteral("CADLIC_COMP")).trimmed();
    // okComp separates a real code 0 from text that is empty or not a number, as toInt returns 0
    // for both.
    bool okComp = false;
    const int situacao = comp.toInt(&okComp);
    const QString fase = r.texto(QStringLiteral("FASE_PACOTE"));
    const bool pacote1 = fase == TdmProcLic::FasePacote1();
    const bool pacote2 = fase == TdmProcLic::FasePacote2();
    const bool pacote3 = fase == TdmProcLic::FasePacote3();
    const bool pacote0 = fase == TdmProcLic::FasePacote0();
    const QString arquivo = r.texto(QStringLiteral("ARQUIVO"));
    const Variant dataPacote = r.valor(QStringLiteral("DATA_PACOTE"));
    const Variant dtRetif = r.valor(QStringLiteral("CADLIC_DTRETIF"));
    const bool houveRetif = r.texto(QStringLiteral("CADLIC_HOUVE_RETIF")) == QLatin1String("S");
    const QString tipoCadastro = r.texto(QStringLiteral("CADLIC_TIPOCADASTRO_TCE")).trimmed();
    const int remessaNumero = inteiro(r.valor(QStringLiteral("REMESSA_NUMERO")));
    // The reason date must fall on the same day as the package date; times are ignored. This one
    // condition drives both the coloured date cells and the icon in REABERTURA_FASE.
    const bool retifNaData = houveRetif && diaDe(dtRetif) == diaDe(dataPacote);

    if (!editavel)
        e.Fonte = Cinza;
    // Codes 4 to 7 are Anulada, Deserta, Fracassada and Revogada in textoSituacao. 8-Adiada keeps
    // the normal colour, and rows whose OPERACIONAL starts with "#0" are left to the next rule.
    if (editavel && okComp && situacao >= 4 && situacao <= 7 && !daRemessa)
        e.Fonte = Marrom;
    // For these rows the mark decides the look: marked while rectifying is orange, unmarked
    // outside rectification is red and struck out, as the legend shows for "removido". The other
    // two combinations keep the colour set so far.
    if (daRemessa) {
        if (marcado && retificacao)
            e.Fonte = Laranja;
        else if (!marcado && !retificacao) {
            e.Fonte = Vermelho;
            e.Riscado = true;
        }
    }

    if (c == QLatin1String("DATA_PACOTE") || c == QLatin1String("CADLIC_HOUVE_RETIF")
        || c == QLatin1String("CADLIC_DTRETIF")) {
        if (retifNaData && remessaNumero > 0) {
            // Only the first character of the type counts. 2 and 5 get the legend's orange for
            // rectification or modification, 3 and 4 its brown for annulment and the like; an
            // empty type gives a null character that matches none.
            const QChar tipo = tipoCadastro.isEmpty() ? QChar() : tipoCadastro.at(0);
            if (tipo == QLatin1Char('2') || tipo == QLatin1Char('5')) {
                e.Fundo = Laranja;
                e.Fonte = Branco;
            } else if (tipo == QLatin1Char('3') || tipo == QLatin1Char('4')) {
                e.Fundo = Marrom;
                e.Fonte = Branco;
            }
        }
    } else if (c == QLatin1String("FASE_PACOTE")) {
        if (const QColor cor = CorFasePacote(fase); cor.isValid())
            e.Fundo = cor;
    } else if (c == QLatin1String("PUBLICLIC_DTPUB") || c == QLatin1String("PUBLICLIC_NROPUBL")) {
        // The publication columns take the phase colour only while the row is in phase 1. The next
        // branches do the same for phase 2 and phase 3, so the tint points to the columns that
        // belong to the pending package.
        if (pacote1)
            e.Fundo = CorFasePacote(fase);
    } else if (c == QLatin1String("CADLIC_SEQUENCIAFASES_TCE") || c == QLatin1String("CADLIC_DTJULGAMENTO_TCE")
               || c == QLatin1String("PROLICS_DTCREDE")) {
        if (pacote2)
            e.Fundo = CorFasePacote(fase);
    } else if (c == QLatin1String("CADLIC_DTHOM") || c == QLatin1String("CADLIC_COMP")) {
        if (pacote3)
            e.Fundo = CorFasePacote(fase);
    } else if (c == QLatin1String("ALTERACOES")) {
        // The notes can name several phases; the first found in the order 1, 2, 3 sets the colour.
        // Notes that name phases 1 and 3 get the colour of phase 1.
        const QString notas = r.texto(c);
        for (const QString& f : {TdmProcLic::FasePacote1(), TdmProcLic::FasePacote2(), TdmProcLic::FasePacote3()})
            if (notas.contains(f)) {
                e.Fundo = CorFasePacote(f);
                break;
            }
    }

    // Overlays: the cell cleared and its flag drawn.
    auto limpa = [&] {
        // Leaves the background alone, so a cell cleared for an icon still shows the stripe,
        // selection or phase colour chosen above.
        e.ComTexto = false;
        e.Texto.clear();
    };
    const bool tipoRetif = tipoCadastro.startsWith(QLatin1Char('2')) || tipoCadastro.startsWith(QLatin1Char('5'));
    if (c == QLatin1String("MARCADO")) {
        limpa();
        // The box comes first because its white filling would cover the mark. Both sit at offset
        // 2: a blue tick or red cross for an editable row, the grey versions 6 and 7 for one that
        // is not.
        e.Imagens = {{0, 2}, {marcado ? (editavel ? 2 : 6) : (editavel ? 1 : 7), 2}};
    } else if (c == QLatin1String("DATA_PACOTE") && !temData(dataPacote)) {
        limpa();
        e.Imagens = {{5, 0}};
    } else if (c == QLatin1String("FLAG_DT")) {
        // The validity test matters: without it a marked row with no package date would equal an
        // unset oldest date and get the calendar. Rows that share the oldest date are all flagged.
        if (marcado && FDataPacoteMaisAntiga.isValid() && diaDe(dataPacote) == FDataPacoteMaisAntiga) {
            limpa();
            e.Imagens = {{8, 0}};
        }
    } else if (c == QLatin1String("PUBLICLIC_DTPUB")) {
        // REGADESAO rows are exempt from the warning for a missing publication date.
        if (arquivo != QLatin1String("REGADESAO") && !temData(r.valor(c))) {
            limpa();
            e.Imagens = {{5, 0}};
        }
    } else if (c == QLatin1String("REABERTURA_FASE")) {
        // This column shows an icon and never text. The order sets the priority: a marked row in
        // rectification mode, then a reopening, then a reason dated on the package day with type 2
        // or 5. If none applies the cell stays empty.
        limpa();
        if (marcado && retificacao)
            e.Imagens = {{11, 1}};
        else if (r.texto(c) == QLatin1String("S"))
            e.Imagens = {{10, 1}};
        else if (retifNaData && tipoRetif) {
            // An empty number box gives 0. A row of submission 12 seen while 15 is shown gets icon
            // 11, rectification. While editing, 12 against 12 gives icon 9, new; while viewing,
            // the rectified submission number must also equal 12 for that.
            const int numeroMostrado = EditNumero->text().trimmed().toInt();
            const bool viaRetificacao =
                (remessaNumero > 0 && remessaNumero != numeroMostrado)
                || (!EmEdicao() && inteiro(r.valor(QStringLiteral("PROCESSO_REMESSA_RETIFICADA"))) != remessaNumero);
            e.Imagens = {{viaRetificacao ? 11 : 9, 1}};
        }
    } else if (c == QLatin1String("CADLIC_DTJULGAMENTO_TCE")) {
        // The sequence text is compared whole, including the long dash, so it must stay identical
        // to the stored value. The warning depends on the order of phases: judgement first
        // requires this date, qualification first requires PROLICS_DTCREDE.
        if (r.texto(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")) == QStringLiteral("1 – Julgamento antes da habilitação")
            && !temData(r.valor(c))) {
            limpa();
            e.Imagens = {{5, 1}};
        }
    } else if (c == QLatin1String("PROLICS_DTCREDE")) {
        if (r.texto(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")) == QStringLiteral("2 – Habilitação antes do julgamento")
            && !temData(r.valor(c))) {
            limpa();
            e.Imagens = {{5, 1}};
        }
    } else if (c == QLatin1String("CADLIC_DTHOM")) {
        // The approval date is expected in phase 3 and, whatever the phase, for REGADESAO rows.
        if ((pacote3 || arquivo == QLatin1String("REGADESAO")) && !temData(r.valor(c))) {
            limpa();
            e.Imagens = {{5, 1}};
        }
    } else if (c == QLatin1String("CADLIC_COMP")) {
        // The stored code is replaced by its text. In phase 0 or 3 every situation but 3 gets the
        // warning: code 1 shows the triangle and "1-Aberta" moved 16 pixels right, code 3 shows
        // "3-Encerrada" alone.
        e.Texto = textoSituacao(r.valor(c));
        e.DeslocamentoTexto = 0;
        if ((pacote0 || pacote3) && !(okComp && situacao == 3)) {
            e.Imagens = {{5, 1}};
            e.DeslocamentoTexto = 16;
        }
    } else if (c == QLatin1String("DESCMODLEI")) {
        const QString desc = r.texto(c);
        const QString d = desc.toUpper();
        // Stays true if the description contains none of the fragments below. They are matched in
        // upper case with accents, so "Pregão Eletrônico" is recognised and gets no warning, while
        // an EDITAL row reading "Dispensa" gets one. An empty description is not flagged.
        bool nenhuma = true;
        for (const char* m : {"TOMADA", "CONVITE", "CONCURSO", "CONCORRÊNCIA", "LEIL", "PREGÃO"})
            if (d.contains(QString::fromUtf8(m)))
                nenhuma = false;
        if (arquivo.trimmed().toUpper() == QLatin1String("EDITAL") && !desc.trimmed().isEmpty()
            && (d.contains(QLatin1String("DISPENSA")) || nenhuma)) {
            e.Imagens = {{5, 1}};
            e.DeslocamentoTexto = 16;
        }
    }
    return e;
}

// Builds the legend under the given parent and fills in LabelContadorProcessos and
// LegendaRemovido, which AlterarAbaDigitacao and ajustaContadorVisualizacao use later. Qt's parent
// ownership frees all the widgets with the legend.
QWidget* TFrmControleRemessa::montaLegenda(QWidget* parent)
{
    using namespace TFrmControleRemessa_Visualizacao_;
    auto* legenda = new QWidget(parent);
    legenda->setObjectName(QStringLiteral("LegendaProcessos"));
    // Two lines, so that the legend fits the window's width.
    auto* linhas = new QVBoxLayout(legenda);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(2);
    // The two helpers below capture this pointer by reference, so they add to whichever line l
    // points to at the time of the call.
    QHBoxLayout* l = new QHBoxLayout;
    linhas->addLayout(l);
    LabelContadorProcessos = new QLabel(legenda);
    LabelContadorProcessos->setObjectName(QStringLiteral("LabelContadorProcessos"));
    QFont negrito = LabelContadorProcessos->font();
    negrito.setBold(true);
    LabelContadorProcessos->setFont(negrito);
    l->addWidget(LabelContadorProcessos);
    l->addStretch(1);
    auto icone = [&](int img, const QString& texto) {
        auto* i = new QLabel(legenda);
        i->setPixmap(ImageListFlagsGrid().at(size_t(img)));
        l->addWidget(i);
        l->addWidget(new QLabel(texto, legenda));
    };
    auto amostra = [&](const QString& texto, const QColor& fundo, const QColor& fonte, bool riscado,
                       const QString& dica = QString()) {
        auto* a = new QLabel(texto, legenda);
        a->setAlignment(Qt::AlignCenter);
        a->setMinimumWidth(20);
        a->setFrameShape(QFrame::Box);
        // A QLabel does not paint its palette's Window colour by itself, so filling is switched on
        // when a background is given; an invalid colour leaves the sample transparent.
        a->setAutoFillBackground(fundo.isValid());
        QPalette p = a->palette();
        if (fundo.isValid())
            p.setColor(QPalette::Window, fundo);
        p.setColor(QPalette::WindowText, fonte);
        a->setPalette(p);
        QFont f = a->font();
        f.setStrikeOut(riscado);
        a->setFont(f);
        a->setToolTip(dica);
        l->addWidget(a);
        return a;
    };
    icone(9, QStringLiteral("novo"));
    icone(10, QStringLiteral("reabertura"));
    icone(11, QStringLiteral("retificação"));
    const QString fases[] = {QStringLiteral(" Fase de Itens (1/3): "), QStringLiteral(" Fase de Habiltação (2/3): "),
                             QStringLiteral(" Encerramento (fase 3/3): ")};
    const QString nomes[] = {QStringLiteral("PUBLICACAO"), QStringLiteral("JULGAMENTO"), QStringLiteral("HOMOLOGACAO")};
    // The same three values as in CorFasePacote, in phase order. Change both together, and keep
    // the three arrays here parallel.
    const QColor cores[] = {QColor(214, 230, 245), QColor(250, 220, 249), QColor(255, 196, 196)};
    for (int i = 0; i < 3; ++i)
        amostra(QString::number(i + 1), cores[i], Preto, false,
                QStringLiteral(" Módulo EDITAL \n") + fases[i] + QStringLiteral("\n - pendente para envio do pacote \"")
                    + nomes[i] + QStringLiteral("\" "));
    l->addWidget(new QLabel(QStringLiteral("fases / pacotes do EDITAL"), legenda));
    // From here on the helpers fill the second line, because l now points to the new layout.
    l = new QHBoxLayout;
    linhas->addLayout(l);
    l->addStretch(1);
    icone(5, QStringLiteral("inválido e/ou não preenchido"));
    amostra(QStringLiteral("Aa"), QColor(), Cinza, false);
    l->addWidget(new QLabel(QStringLiteral("não editável"), legenda));
    amostra(QString(), Laranja, Branco, false);
    l->addWidget(new QLabel(QStringLiteral("retificação / modificação"), legenda));
    amostra(QString(), Marrom, Branco, false);
    l->addWidget(new QLabel(QStringLiteral("anulação / deserta / fracassada / revog."), legenda));
    icone(8, QStringLiteral("(²) dt. pacote     mais antigo"));
    // The sample and its caption share one container, so that AlterarAbaDigitacao can show or hide
    // them with a single call.
    LegendaRemovido = new QWidget(legenda);
    LegendaRemovido->setObjectName(QStringLiteral("LegendaRemovido"));
    auto* lr = new QHBoxLayout(LegendaRemovido);
    lr->setContentsMargins(0, 0, 0, 0);
    l->addWidget(LegendaRemovido);
    {
        // Built by hand because amostra would add the label to the line itself and not to this
        // container.
        auto* a = new QLabel(QStringLiteral("Aa"), LegendaRemovido);
        QPalette p = a->palette();
        p.setColor(QPalette::WindowText, Vermelho);
        a->setPalette(p);
        QFont f = a->font();
        f.setStrikeOut(true);
        a->setFont(f);
        lr->addWidget(a);
        lr->addWidget(new QLabel(QStringLiteral("removido"), LegendaRemovido));
    }
    return legenda;
}

// ---------------------------------------------------------------- grids' columns and drawing

namespace TFrmControleRemessa_Visualizacao_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura = 0)
{
    TColunaGrade c;
    // Field names are plain ASCII, while the titles carry accents and must be decoded as UTF-8.
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

// The field names tie three things together: the query's fields, the tests in EstiloProcesso and
// the calls in ajustaColunasProcessos. A renamed field has to be changed in all of them.
std::vector<TColunaGrade> colunasProcessos()
{
    return {coluna("MARCADO", "[   ]", 24),
            coluna("EMPRESA", "Empr."),
            coluna("CADLIC_PROCLIC", "Nº Proc. Lic."),
            coluna("CADLIC_ANO", "Ano"),
            coluna("ARQUIVO", "Arquivo", 80),
            coluna("REABERTURA_FASE", "Tp.Arquivo"),
            coluna("PACOTE", "Pcte."),
            coluna("FASE_PACOTE", "Fase/Pacote", 210),
            coluna("REMESSA_NUMERO", "Rem. Atual"),
            coluna("FLAG_DT", "(²)", 24),
            coluna("DATA_PACOTE", "Data Pacote", 80),
            coluna("CADLIC_HOUVE_RETIF", "Motivo?"),
            coluna("CADLIC_DTRETIF", "Dt. Motivo", 80),
            coluna("CADLIC_TIPOCADASTRO_TCE", "Tipo Motivo Retif./Anulação/Revog./Modificação", 180),
            coluna("PROCESSO_REMESSA_RETIFICADA", "Rem.Retificada"),
            coluna("PUBLICLIC_NROPUBL", "Nº Pub."),
            coluna("PUBLICLIC_DTPUB", "Dt.Publicação", 84),
            coluna("CADLIC_SEQUENCIAFASES_TCE", "Sequencia Fase TCE", 200),
            coluna("CADLIC_DTJULGAMENTO_TCE", "Dt.Julgamento", 84),
            coluna("PROLICS_DTCREDE", "Dt.Credencto.", 84),
            coluna("CADLIC_DTHOM", "Dt.Homolog.", 84),
            coluna("CADLIC_COMP", "Situação Licit.", 110),
            coluna("DESCMODLEI", "Modalidade/Enq.", 180),
            coluna("ALTERACOES", "Alterações/Notas", 320),
            coluna("INFO_REENVIO", "Informações de Reenvio", 200),
            coluna("OPERACIONAL", "Operacional", 320)};
}

} // namespace TFrmControleRemessa_Visualizacao_

void TFrmControleRemessa::instalaDesenho()
{
    using namespace TFrmControleRemessa_Visualizacao_;
    DBGridProcessos->DefineColunas(colunasProcessos());
    // A Qt view does not take ownership of its delegate, hence the grid as parent. The callbacks
    // capture this, so they are valid only as long as the window exists.
    DBGridProcessos->setItemDelegate(new Delegado(
        DBGridProcessos->Modelo(),
        [this](int linha, const QString& campo, bool sel) { return EstiloProcesso(linha, campo, sel); },
        DBGridProcessos));
    DBGridRemessas->setItemDelegate(new Delegado(
        DBGridRemessas->Modelo(),
        [this](int linha, const QString& campo, bool sel) { return EstiloRemessa(linha, campo, sel); },
        DBGridRemessas));
}

void TFrmControleRemessa::ajustaColunasProcessos()
{
    const bool editando = EmEdicao();
    // Tells a change to an existing submission from the entry of a new one. EmEdicao is false
    // without a data module, so the pointer is not touched in that case.
    const bool alterando = editando && FDmProcLic->cdsCtrl_Remessa.State() == TDataSetState::dsEdit;
    auto mostra = [&](const char* campo, bool visivel) {
        const int i = DBGridProcessos->Coluna(QLatin1String(campo));
        // A column the grid does not have is skipped.
        if (i >= 0)
            DBGridProcessos->setColumnHidden(i, !visivel);
    };
    mostra("EMPRESA", false);
    // The mark and OPERACIONAL columns show only while editing. INFO_REENVIO is hidden only when
    // an existing submission is being altered.
    mostra("MARCADO", editando);
    mostra("OPERACIONAL", editando);
    mostra("INFO_REENVIO", !alterando);
}

// ---------------------------------------------------------------- viewing

void TFrmControleRemessa::trocaDigitacao(std::unique_ptr<TFDQuery> novo)
{
    // The grid must let go of the old query first: the assignment below destroys it, and the grid
    // would be left pointing at freed memory.
    DBGridProcessos->DefineDataSet(nullptr);
    FDigitacaoProcesso = std::move(novo);
    if (FDigitacaoProcesso)
        DBGridProcessos->DefineDataSet(FDigitacaoProcesso.get());
    // Visibility is applied again after every exchange, since it depends on the edit state and the
    // exchange touches the grid's columns or data.
    ajustaColunasProcessos();
}

void TFrmControleRemessa::mostraTipoReenvio(bool mostra)
{
    // Hiding also clears the selection, so a leftover "rectification" choice cannot be read as the
    // current one.
    ComboBoxTipoReenvio->setCurrentIndex(mostra ? ComboBoxTipoReenvio->findText(TFrmControleRemessa_Visualizacao_::Retificacao)
                                                : -1);
    ComboBoxTipoReenvio->setVisible(mostra);
    LabelTipoReenvio->setVisible(mostra);
}

void TFrmControleRemessa::RzBitBtnVisualizarClick()
{
    // Guards the dereference of lista() below, which needs a current row to read from.
    if (!listaComLinhas()) {
        Mostra_Mensagem(QStringLiteral("Nenhuma Remessa selecionada para visualização!"), mtWarning, {mbOK});
        return;
    }
    TClientDataSet& l = *lista();
    TdmProcLic* m = GetDmProcLic();
    FProcessosAdicionados = 0;
    FProcessosRemovidos = 0;
    LabelTituloDigitacao->setText(QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios"));

    EditEntidade->setText(l.FieldByName(QStringLiteral("EMPRESA")).AsString());
    LabelEntidade->setText(QStringLiteral("%1 (%2)").arg(l.FieldByName(QStringLiteral("DECLARANTE_RAZAO")).AsString(),
                                                         l.FieldByName(QStringLiteral("DECLARANTE_CNPJ")).AsString()));
    const QDate ref = l.FieldByName(QStringLiteral("DT_REFERENCIA")).AsDate();
    // The combo box counts months from 0: March is index 2. A submission without a reference date
    // leaves it with no selection.
    ComboBoxMesReferencia->setCurrentIndex(ref.isValid() ? ref.month() - 1 : -1);
    EditNumero->setText(l.FieldByName(QStringLiteral("NUMERO")).AsString());
    EditNumero->setEnabled(false);
    StaticTextFasePacote->setText(QLatin1Char(' ') + l.FieldByName(QStringLiteral("PACOTE")).AsString() + QLatin1Char(' '));
    const QString ambiente = l.FieldByName(QStringLiteral("AMBIENTE")).AsString();
    StaticTextAmbienteDigitacao->setText(QStringLiteral(" Ambiente: %1 ").arg(ambiente));
    {
        QPalette p = StaticTextAmbienteDigitacao->palette();
        p.setColor(QPalette::WindowText,
                   ambiente.toUpper() == QLatin1String("TESTE") ? QColor(255, 0, 0) : QColor(0, 128, 0));
        StaticTextAmbienteDigitacao->setPalette(p);
    }
    EditObservacao->setText(l.FieldByName(QStringLiteral("OBSERVACOES")).AsString());

    const qint64 pk = l.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt();
    // The submission is a rectification if at least one other record points to it through
    // FK_GAVRO_CTRL_REMESSA.
    const bool retifica =
        m->Conexao()
            ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE FK_GAVRO_CTRL_REMESSA = :PK"),
                            {Variant(pk)})
            .toInt64()
        > 0;
    // Set before the processes are loaded, because EstiloProcesso reads the mode through
    // ModoRetificacao for every cell it draws.
    mostraTipoReenvio(retifica);

    m->OpenDataSetCtrl_Remessa(pk);
    try {
        int alterados = 0;
        int adicionados = 0;
        // The previous query is released before the new one is requested. If the request throws,
        // the grid stays empty and does not show another submission's processes.
        trocaDigitacao(nullptr);
        trocaDigitacao(m->GetCdsDigitacaoProcesso(alterados, adicionados, l.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                                                  l.FieldByName(QStringLiteral("DB")).AsInteger(), ambiente, false, pk,
                                                  QString(), -1, false));
        // Needs the new query in place, since it reads the marked rows from FDigitacaoProcesso.
        // The page is changed last, so a failed query leaves the user on the list with the
        // message.
        AtualizarDataPacoteMaisAntiga();
        AlterarAbaDigitacao();
    } catch (const Exception& e) {
        Mostra_Mensagem(QStringLiteral("Consulta processo(s) retornou o erro: \"%1\".").arg(e.Message()), mtError, {mbOK});
    }
}

void TFrmControleRemessa::ajustaContadorVisualizacao()
{
    // A missing or closed query counts as 0 rows and gets the "none" text.
    const int n = FDigitacaoProcesso && FDigitacaoProcesso->Active() ? FDigitacaoProcesso->RecordCount() : 0;
    LabelContadorProcessos->setText(n == 0   ? QStringLiteral("Nenhum processo para visualizar")
                                    : n == 1 ? QStringLiteral("Visualizando 1 processo")
                                             : QStringLiteral("Visualizando %1 processos").arg(n));
}

// Prepares the composing page for the present edit state, which must be settled before the call.
// Without an edit in progress the same page serves as a read-only view.
void TFrmControleRemessa::AlterarAbaDigitacao()
{
    DefinirEstadoAbas(false, TabSheetDigitacao);
    const bool editando = EmEdicao();
    const bool alterando = editando && FDmProcLic->cdsCtrl_Remessa.State() == TDataSetState::dsEdit;
    ComboBoxMesReferencia->setEnabled(editando);
    RzBitBtnGravar->setEnabled(editando);
    EditObservacao->setEnabled(editando);
    // Stays enabled while viewing too, because this button is also the way back to the list.
    BtnCancel->setEnabled(true);
    LegendaRemovido->setVisible(alterando);
    LabelFasePacote->setVisible(false);
    StaticTextFasePacote->setVisible(false);
    ajustaColunasProcessos();
    // The counter text set here is worded for viewing, so it is not applied during an edit.
    if (!editando)
        ajustaContadorVisualizacao();
    PageControlPrinc->setCurrentWidget(TabSheetDigitacao);
    DBGridProcessos->setFocus();
}

void TFrmControleRemessa::BtnCancelClick()
{
    // Pending changes to the submission are dropped only if an edit is open; when viewing, the
    // button just returns to the list.
    if (FDmProcLic && EmEdicao())
        FDmProcLic->cdsCtrl_Remessa.Cancel();
    AlternarAbaVisualizacao();
}

void TFrmControleRemessa::BtnSairDigitacaoClick()
{
    // The edit is cancelled before the window's own exit runs, so that nothing is left pending.
    BtnCancelClick();
    BtnSairPrincClick();
}

// ---------------------------------------------------------------- oldest package date and deadline

void TFrmControleRemessa::AtualizarDataPacoteMaisAntiga()
{
    using namespace TFrmControleRemessa_Visualizacao_;
    // Clears first, so each early return below leaves the date and both deadline texts as "not
    // defined".
    SetDataPacoteMaisAntiga(QDate());
    TFDQuery* ds = FDigitacaoProcesso.get();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    // Read by row: the cursor and the grid stay where they are.
    const TField* marcado = ds->FindField(QStringLiteral("MARCADO"));
    const TField* dataPacote = ds->FindField(QStringLiteral("DATA_PACOTE"));
    if (!marcado || !dataPacote)
        return;
    // Only rows marked "S" take part. Marked rows dated 10/03, 05/03 and 08/03 of one year give
    // 05/03.
    QDate maisAntiga;
    for (int i = 0; i < ds->RecordCount(); ++i) {
        if (ds->valueAt(i, *marcado).toString() != QLatin1String("S"))
            continue;
        // A marked row without a package date sets the date back to none.
        const QDate d = diaDe(ds->valueAt(i, *dataPacote));
        if (!maisAntiga.isValid() || !d.isValid() || d < maisAntiga)
            maisAntiga = d;
    }
    SetDataPacoteMaisAntiga(maisAntiga);
}

// Single point of change for the oldest date: it keeps the field, both deadline texts and the
// grid's calendar icons consistent, so the field should not be assigned directly.
void TFrmControleRemessa::SetDataPacoteMaisAntiga(const QDate& value)
{
    // The "no date" day is turned into an invalid QDate, which lets EstiloProcesso rely on isValid
    // alone.
    FDataPacoteMaisAntiga = value.isValid() && value > QDate(1899, 12, 30) ? value : QDate();
    if (!FDataPacoteMaisAntiga.isValid()) {
        StaticTextPrazoEnvio->setText(QStringLiteral(" Não definido "));
        StaticTextPrazoEnvioFinal->setText(QStringLiteral(" Não definido "));
    } else {
        const QDate prazo = TdmProcLic::CalcularPrazoEntregaEstimado(FDataPacoteMaisAntiga);
        StaticTextPrazoEnvio->setText(QStringLiteral(" %1., %2 até %3., %4")
                                          .arg(TdmProcLic::DiaSemana(FDataPacoteMaisAntiga, true),
                                               FDataPacoteMaisAntiga.toString(QStringLiteral("dd/MM")),
                                               TdmProcLic::DiaSemana(prazo, true), prazo.toString(QStringLiteral("dd/MM"))));
        StaticTextPrazoEnvioFinal->setText(QLatin1Char(' ') + prazo.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' '));
    }
    // The calendar icon in FLAG_DT depends on this date and not on the row's data, so the grid has
    // no reason of its own to repaint and is asked to.
    if (DBGridProcessos)
        DBGridProcessos->viewport()->update();
}
