#pragma once
// The module's shared grid styles (the data module's Main_StyleRepository): the styles cxStyle1
// to cxStyle23 and the style sheets "Default" (plain table views) and "Default2" (banded ones),
// which windows give their grids by name so that the lists of every window look alike.
#include <string>

namespace vcl {
class TComponent;
class TcxStyleRepository;
class TcxGridDBTableView;
class TcxGridTableViewStyleSheet;
}  // namespace vcl

// Creates the 23 styles and the two sheets in `repositorio`.
void MontaEstilosGrade(vcl::TcxStyleRepository& repositorio);

// The data module's repository while it lives; nullptr forgets it.
void SetEstilosGrade(vcl::TcxStyleRepository* repositorio);
// The shared repository: the data module's, or, for a window made without one (a tool, a test),
// one built the same way and kept for the process.
vcl::TcxStyleRepository& EstilosGrade();
// A sheet of the shared repository by name; nullptr for a name it does not hold.
vcl::TcxGridTableViewStyleSheet* FolhaEstilos(const std::string& nome);
// The shared sheet of the view's kind: "Default2" for a banded view, "Default" otherwise.
void AplicaFolhaEstilos(vcl::TcxGridDBTableView& view);
// Every grid view the window owns takes the shared sheet of its kind, but those that already
// draw with a sheet of their own.
void AplicaFolhasEstilos(vcl::TComponent& janela);
