#pragma once
// Files, folders and the desktop: special folders, opening and printing a
// file with the desktop's programs, the workstation name, a file-name
// cleaner, joining PDF files, exporting a grid to a spreadsheet and the
// module's reversible text scrambler.
//
// Programs are started without a shell: the file goes to the opener ("xdg-open")
// or the print spooler ("lp") as one argument of its own.
#include <functional>
#include <string>
#include <vector>

namespace vcl {
class TWinControl;
}

// Folder identifiers PastaEspecial knows (the desktop's numbering).
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_SYSTEM = 0x0025;
inline constexpr int CSIDL_PROFILE = 0x0028;

// The folder of the system's programs.
std::string DiretorioSistema();
// The temporary folder ($TMPDIR or /tmp) with its trailing separator.
std::string DiretorioTemporario();
// The folder of an identifier above; empty for one the system does not give.
std::string PastaEspecial(int pasta);
// Data shared by every user of the workstation.
std::string PastaDadosComum();
// Full file name of the library (or program) this code is linked into.
std::string CaminhoModulo();

// The remote-desktop client's name ($ClientName) when it is a real name,
// else this computer's name; in capitals.
std::string NomeEstacao();
// Every character a file name cannot hold (" * / : < > ? \ |) becomes "-".
std::string NomeArquivoValido(const std::string& texto);

// Opens the file with the desktop's program for it; false when the file does
// not exist or the opener could not be started (logged).
bool AbreArquivo(const std::string& arquivo);
// Sends the file to the default printer; false as above.
bool ImprimeArquivo(const std::string& arquivo);

// Starts a program with its arguments (argv[0] is the program, looked up in
// PATH) and does not wait; false when it could not start. Tests replace it.
using TLancaPrograma = std::function<bool(const std::vector<std::string>& argv)>;
TLancaPrograma SetLancaPrograma(TLancaPrograma lancador);

// Whether the shared library can be loaded (it is unloaded at once).
bool BibliotecaCarregavel(const std::string& biblioteca);

// Joins the PDF files, in order, into the temporary folder under nome (made a
// valid file name); returns the full path. Errors of the join propagate.
std::string UnePDF(const std::vector<std::string>& arquivos, const std::string& nome);
// The same into a folder of the caller's own (with its trailing separator).
std::string UnePDF(const std::vector<std::string>& arquivos, const std::string& nome,
                   const std::string& pasta);

// Asks where to save a grid export; empty when the user cancels or will not
// replace an existing file.
std::string EscolheArquivoExportacao();
// Writes the grid's visible columns and all its rows (groups expanded) to the
// spreadsheet the user chooses. ".xlsx" is written as chosen; ".xls" cannot be
// written here, so the workbook goes beside it with the extension ".xlsx".
// Other extensions raise "Extensão de arquivo não suportada!".
void ExportaGridExcel(vcl::TWinControl* grid);

// The reversible scrambler for short texts (not encryption). Mode "E"
// scrambles to hexadecimal with a random first byte, "D" gives the text back;
// any other mode gives "". The key is chaveChamador followed by the module's
// key (ChaveEmbaralhamento). A "D" text that is not hexadecimal raises
// rtl::EConvertError.
std::string EmbaralhaTexto(const std::string& modo, const std::string& texto,
                           const std::string& chaveChamador);
// The module's key: $ZELTA_CHAVE_EMBARALHAMENTO when set, else the value every
// installation has always used; texts stored scrambled need the same key to be
// read back.
std::string ChaveEmbaralhamento();
// Replaces the module's key (an empty text puts the default back).
void SetChaveEmbaralhamento(const std::string& chave);
