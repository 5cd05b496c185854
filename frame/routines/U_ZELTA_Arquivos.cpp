#include "frame/routines/U_ZELTA_Arquivos.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/Planilha.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/cxGrid.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? v : "";
}

std::string Home() {
  std::string h = Ambiente("HOME");
  return h.empty() ? "/" : h;
}

// Children started by the default launcher, reaped once they have ended.
std::vector<pid_t> g_filhos;

void ColheFilhos() {
  std::erase_if(g_filhos, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool LancaSemShell(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  ColheFilhos();
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  g_filhos.push_back(pid);
  return true;
}

TLancaPrograma& Lancador() {
  static TLancaPrograma lancador = LancaSemShell;
  return lancador;
}

bool ArquivoExiste(const std::string& arquivo) {
  std::error_code ec;
  return !arquivo.empty() && fs::exists(arquivo, ec) && !fs::is_directory(arquivo, ec);
}

// An absolute path never starts with "-", so no program takes it for an option.
bool EntregaArquivo(const std::string& programa, const std::string& arquivo) {
  if (!ArquivoExiste(arquivo)) return false;
  std::error_code ec;
  fs::path caminho = fs::absolute(arquivo, ec);
  if (ec) caminho = arquivo;
  if (Lancador()({programa, caminho.string()})) return true;
  RegistraFalha("Não foi possível executar " + programa + " para " + caminho.string());
  return false;
}

std::string& ChaveDefinida() {
  static std::string chave;
  return chave;
}

// Spreadsheet number format for a field's display pattern (minutes are "mm" there).
std::string FormatoPlanilha(const data::TField* f, const rtl::Variant& valor) {
  if (valor.Type() == rtl::VarType::DateTime) {
    std::string formato = f ? f->DisplayFormat() : "";
    if (!formato.empty()) return SubstituiTexto(formato, "nn", "mm");
    return rtl::TimeOf(valor.AsDateTime()) != 0 ? "dd/mm/yyyy hh:mm:ss" : "";
  }
  if (valor.Type() == rtl::VarType::Float || valor.Type() == rtl::VarType::Integer)
    return f ? f->DisplayFormat() : "";
  return "";
}

struct TDadosGrid {
  std::vector<std::string> titulos;
  std::vector<int> larguras;
  std::vector<data::TField*> campos;
  std::vector<std::vector<rtl::Variant>> linhas;
};

TDadosGrid DadosDoGrid(vcl::TWinControl* grid) {
  TDadosGrid dados;
  if (auto* cx = dynamic_cast<vcl::TcxGrid*>(grid)) {
    vcl::TcxGridDBTableView* view = cx->ActiveView();
    if (!view) return dados;
    view->FullExpand();
    vcl::TGridExport e = view->ExportData();
    dados.titulos = std::move(e.Titles);
    dados.larguras = std::move(e.Widths);
    dados.linhas = std::move(e.Rows);
    for (int c = 0; c < view->VisibleColumnCount(); ++c)
      dados.campos.push_back(view->VisibleColumns(c)->Field());
  } else if (auto* db = dynamic_cast<vcl::TDBGrid*>(grid)) {
    for (int c = 0; c < db->VisibleColumnCount(); ++c) {
      vcl::TColumn* col = db->VisibleColumn(c);
      dados.titulos.push_back(col->TitleCaption());
      dados.larguras.push_back(col->Width);
      dados.campos.push_back(col->Field());
    }
    data::TDataSet* ds = db->DataSet();
    if (ds && ds->Active()) {
      for (int r = 0; r < ds->RecordCount(); ++r) {
        ds->PeekRow(r);
        std::vector<rtl::Variant> linha;
        for (data::TField* f : dados.campos) linha.push_back(f ? f->Value() : rtl::Variant());
        ds->EndPeek();
        dados.linhas.push_back(std::move(linha));
      }
    }
  } else {
    throw rtl::Exception("Grid não suportado para exportação!");
  }
  return dados;
}

void GravaPlanilha(const std::string& arquivo, const std::string& aba, const TDadosGrid& dados) {
  print::TPlanilha planilha(arquivo);
  planilha.NovaAba(aba);
  for (size_t c = 0; c < dados.titulos.size(); ++c) {
    const int px = c < dados.larguras.size() ? dados.larguras[c] : 64;
    planilha.LarguraColuna(static_cast<int>(c), std::max(4.0, px / 7.0));
    planilha.Escreve(0, static_cast<int>(c), dados.titulos[c], "", true);
  }
  for (size_t r = 0; r < dados.linhas.size(); ++r)
    for (size_t c = 0; c < dados.linhas[r].size(); ++c) {
      const rtl::Variant& v = dados.linhas[r][c];
      data::TField* f = c < dados.campos.size() ? dados.campos[c] : nullptr;
      planilha.Escreve(static_cast<int>(r + 1), static_cast<int>(c), v, FormatoPlanilha(f, v));
    }
  planilha.Fecha();
}

}  // namespace

std::string DiretorioSistema() {
  return "/usr/bin";
}

std::string DiretorioTemporario() {
  std::error_code ec;
  std::string t = fs::temp_directory_path(ec).string();
  if (ec || t.empty()) t = "/tmp";
  if (t.back() != '/') t += '/';
  return t;
}

std::string PastaEspecial(int pasta) {
  auto xdg = [](const char* variavel, const std::string& padrao) {
    std::string v = Ambiente(variavel);
    return v.empty() ? padrao : v;
  };
  switch (pasta) {
    case CSIDL_PERSONAL:
      return Home() + "/Documents";
    case CSIDL_DESKTOPDIRECTORY:
      return Home() + "/Desktop";
    case CSIDL_APPDATA:
      return xdg("XDG_CONFIG_HOME", Home() + "/.config");
    case CSIDL_LOCAL_APPDATA:
      return xdg("XDG_DATA_HOME", Home() + "/.local/share");
    case CSIDL_COMMON_APPDATA: {
      std::string dirs = xdg("XDG_DATA_DIRS", "/usr/local/share");
      std::string primeira = dirs.substr(0, dirs.find(':'));
      return primeira.empty() ? "/usr/local/share" : primeira;
    }
    case CSIDL_SYSTEM:
      return DiretorioSistema();
    case CSIDL_PROFILE:
      return Home();
    default:
      return "";
  }
}

std::string PastaDadosComum() {
  return PastaEspecial(CSIDL_COMMON_APPDATA);
}

std::string CaminhoModulo() {
  Dl_info info{};
  std::error_code ec;
  if (dladdr(reinterpret_cast<void*>(&CaminhoModulo), &info) != 0 && info.dli_fname &&
      info.dli_fname[0] != '\0') {
    fs::path p = fs::canonical(info.dli_fname, ec);
    if (!ec) return p.string();
  }
  // The program itself, when this code is linked into it.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : exe.string();
}

std::string NomeEstacao() {
  std::string cliente = Ambiente("ClientName");
  std::string aparado = rtl::Trim(cliente);
  const bool valido = !aparado.empty() && aparado != "Console" && aparado != "MS Sans Serif" &&
                      rtl::Utf16Length(aparado) >= 4 && cliente.find('?') == std::string::npos &&
                      cliente.find("ÿ") == std::string::npos;
  if (valido) return rtl::AnsiUpperCase(cliente);
  char nome[256] = {};
  if (gethostname(nome, sizeof nome - 1) != 0) return "";
  std::string computador(nome);
  // Workstation names are at most 15 characters: the short host name, cut there.
  computador = computador.substr(0, computador.find('.')).substr(0, 15);
  return rtl::AnsiUpperCase(computador);
}

std::string NomeArquivoValido(const std::string& texto) {
  std::string out = texto;
  for (char& c : out)
    if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '-';
  return out;
}

TLancaPrograma SetLancaPrograma(TLancaPrograma lancador) {
  TLancaPrograma anterior = Lancador();
  Lancador() = lancador ? std::move(lancador) : TLancaPrograma(LancaSemShell);
  return anterior;
}

bool AbreArquivo(const std::string& arquivo) {
  return EntregaArquivo("xdg-open", arquivo);
}

bool ImprimeArquivo(const std::string& arquivo) {
  return EntregaArquivo("lp", arquivo);
}

bool BibliotecaCarregavel(const std::string& biblioteca) {
  if (biblioteca.empty()) return false;
  void* h = dlopen(biblioteca.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!h) return false;
  dlclose(h);
  return true;
}

std::string UnePDF(const std::vector<std::string>& arquivos, const std::string& nome) {
  return UnePDF(arquivos, nome, DiretorioTemporario());
}

std::string UnePDF(const std::vector<std::string>& arquivos, const std::string& nome,
                   const std::string& pasta) {
  const std::string destino = pasta + NomeArquivoValido(nome);
  print::JuntaPdf(arquivos, destino);
  return destino;
}

std::string EscolheArquivoExportacao() {
  vcl::TSaveDialog dialogo(nullptr);
  // An .xls workbook cannot be written here: the choice says what it writes instead.
  dialogo.Filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls) - grava arquivo .xlsx|*.XLS";
  dialogo.Title = "Exportar dados do grid";
  dialogo.DefaultExt = "Null";
  if (!dialogo.Execute()) return "";
  if (ArquivoExiste(dialogo.FileName) &&
      vcl::MessageDlg("Arquivo já existe. Deseja substituí-lo?", vcl::mtConfirmation,
                      vcl::mbYesNo) == vcl::mrNo)
    return "";
  return dialogo.FileName;
}

void ExportaGridExcel(vcl::TWinControl* grid) {
  std::string arquivo = EscolheArquivoExportacao();
  if (arquivo.empty()) return;
  std::string extensao = fs::path(arquivo).extension().string();
  extensao = rtl::UpperCase(extensao);
  if (extensao == ".XLS") {
    arquivo = fs::path(arquivo).replace_extension(".xlsx").string();
    // The question was about the name chosen, not the workbook written in its place.
    if (ArquivoExiste(arquivo) && vcl::MessageDlg("Arquivo já existe. Deseja substituí-lo?",
                                                  vcl::mtConfirmation, vcl::mbYesNo) == vcl::mrNo)
      return;
  } else if (extensao != ".XLSX")
    throw rtl::Exception("Extensão de arquivo não suportada!");
  const std::string aba = grid && !grid->Name().empty() ? grid->Name() : "Plan1";
  GravaPlanilha(arquivo, aba, DadosDoGrid(grid));
  MostraMensagem({tmInformacao, "", "Exportação do grid concluída."});
}

std::string ChaveEmbaralhamento() {
  if (!ChaveDefinida().empty()) return ChaveDefinida();
  return rtl::ScramblerKey();
}

void SetChaveEmbaralhamento(const std::string& chave) {
  ChaveDefinida() = chave;
}

std::string EmbaralhaTexto(const std::string& modo, const std::string& texto,
                           const std::string& chaveChamador) {
  if (modo == "E") return rtl::Scramble(texto, chaveChamador + ChaveEmbaralhamento());
  if (modo == "D") return rtl::Unscramble(texto, chaveChamador + ChaveEmbaralhamento());
  return "";
}
