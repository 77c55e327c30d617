#pragma once
// Where the browser gets its window: documents_ui registers the factory at
// program start; without one, a browser with a window cannot be made.
#include "documents/filebrowser/IFrmFileControl.h"

#include <functional>

class FileControlJanela {
public:
    using TFabrica = std::function<IFrmFileControlRef()>;

    // Null removes the factory.
    static void Registrar(TFabrica AFabrica);
    static bool Registrada();
    // A new window; raises Exception when no factory is registered.
    static IFrmFileControlRef Criar();
};
