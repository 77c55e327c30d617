#pragma once
// A folder in the browser's listing: folder icon, name, inclusion date, the
// edit pencil (when the folder may be renamed) and the delete cross (when it
// may be deleted). A click elsewhere on the row opens the folder.
#include "documents/ui/TKXFrameBase.h"

#include <functional>

class QLabel;
class QToolButton;
class TKXFileManagerPasta;

class TKXFramePasta : public TKXFrameBase {
    Q_OBJECT
public:
    using TAcaoPasta = std::function<void(TKXFileManagerPasta&)>;
    using TAcaoExcluir = std::function<void(TKXFramePasta&, TKXFileManagerPasta&)>;

    // Pasta is not owned.
    TKXFramePasta(QWidget* parent, TKXFileManagerPasta& Pasta, TAcaoPasta OnClick, TAcaoPasta OnEditar,
                  TAcaoExcluir OnExcluir);

    QLabel* imgPasta;
    QLabel* lblNome;
    QLabel* lblData;
    QToolButton* imgEditar;
    QToolButton* imgExcluir;

protected:
    void Clique() override;

private:
    TKXFileManagerPasta* FPasta;
    TAcaoPasta FOnClick;
    TAcaoPasta FOnEditar;
    TAcaoExcluir FOnExcluir;
};
