#include "log/ui/TFrmLogErros.h"

#include "log/TdmLogErros.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFrmLogErros::TFrmLogErros(TdmLogErros& log, QWidget* parent) : QWidget(parent), m_log(log)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Filtrar por: "), this));
    ComboFiltroErro = new QComboBox(this);
    ComboFiltroErro->setObjectName(QStringLiteral("ComboFiltroErro"));
    ComboFiltroErro->addItems(TdmLogErros::OpcoesStatus());
    ComboFiltroErro->setCurrentIndex(-1);
    layout->addWidget(ComboFiltroErro);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    layout->addWidget(btnImprimir);
    layout->addStretch(1);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmLogErros::Imprimir);
}

void TFrmLogErros::Imprimir()
{
    m_log.filtra_log = TdmLogErros::FiltroStatus(ComboFiltroErro->currentIndex());
    m_log.imprimirLog();
}
