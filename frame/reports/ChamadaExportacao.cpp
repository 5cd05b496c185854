#include "frame/reports/ChamadaExportacao.h"

#include <dlfcn.h>

#include <map>

#include "frame/routines/Mensagens.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace {

// The handle of the library this code is linked into: dladdr names its file,
// and dlopen without loading hands out the handle it already has.
void* HandleProprio(void*& base) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&HandleProprio), &info) || !info.dli_fname) return nullptr;
  base = info.dli_fbase;
  void* handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  // The library stays loaded by whoever loaded it; only the count taken here
  // is given back.
  if (handle) dlclose(handle);
  return handle;
}

// Printouts a test program binds by name: a test executable exports nothing
// for dlsym to find. Only tests/support/ExportacaoTeste.h declares the setter.
std::map<std::string, void*>& ExportacoesDeTeste() {
  static std::map<std::string, void*> m;
  return m;
}

}  // namespace

void DefineExportacaoDeTeste(const std::string& nome, void* endereco);
void DefineExportacaoDeTeste(const std::string& nome, void* endereco) {
  if (endereco)
    ExportacoesDeTeste()[nome] = endereco;
  else
    ExportacoesDeTeste().erase(nome);
}

const TRegraImpressao& RegraImpressao(TOrigemImpressao origem) {
  static const TRegraImpressao regras[] = {
      {true, "Não foi possível executar a impressão da(s) nota(s)!", nullptr},
      {true, "Não foi possível executar a impressão da(s) duplicata(s)!", nullptr},
      {true, "Não foi possível executar a impressão do(s) certificado(s) sanitário!", nullptr},
      {true, "Não foi possível executar a impressão da(s) guia(s) de transito!", nullptr},
      {true,
       "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário "
       "de Cargas!",
       nullptr},
      {true, "Não foi possível executar a impressão da nota!", nullptr},
      {false, "Não foi possível executar a impressão de boletos do banco", "Erro na impressão"},
      {true, "Não foi possível gerar os arquivos de Exportação de Pedido!", nullptr},
  };
  return regras[static_cast<int>(origem)];
}

void* EnderecoExportacao(const std::string& nome, bool apara) {
  std::string n = apara ? rtl::Trim(nome) : nome;
  if (n.empty()) throw ErroCarregandoDll();
  if (auto t = ExportacoesDeTeste().find(n); t != ExportacoesDeTeste().end()) return t->second;
  void* base = nullptr;
  void* handle = HandleProprio(base);
  if (!handle) throw ErroCarregandoDll();
  // Export names are plain ASCII; the 8-bit form is what the table holds.
  void* endereco = dlsym(handle, rtl::Utf8ToCp1252(n).c_str());
  if (!endereco) throw ErroCarregandoDll();
  // dlsym also searches the libraries this one depends on; a configured name
  // must never reach those (the C library's routines among them).
  Dl_info info{};
  if (!dladdr(endereco, &info) || info.dli_fbase != base) throw ErroCarregandoDll();
  return endereco;
}

void MostraFalhaImpressao(TOrigemImpressao origem) {
  const TRegraImpressao& r = RegraImpressao(origem);
  TMensagem m;
  m.Tipo = r.Titulo ? tmAviso : tmErro;
  m.Titulo = r.Titulo ? r.Titulo : "";
  m.Texto = r.Mensagem;
  MostraMensagem(m);
}
