#include "finance/payables/AnexoPagar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Vcl.h"

namespace {

// Extensions the desktop would run rather than show.
constexpr const char* kExecutaveis[] = {
    "exe", "com", "bat",  "cmd",     "msi",      "msp",    "scr",         "pif", "cpl", "hta",
    "lnk", "reg", "vbs",  "vbe",     "js",       "jse",    "wsf",         "wsh", "ps1", "psm1",
    "jar", "sh",  "bash", "csh",     "ksh",      "zsh",    "command",     "run", "bin", "py",
    "pl",  "rb",  "php",  "desktop", "appimage", "elf",    "so",          "dll", "apk", "deb",
    "rpm", "app", "url",  "scf",     "inf",      "gadget", "application",
};

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

rtl::Bytes LeArquivoAnexo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw rtl::Exception("Não foi possível ler o arquivo " + caminho);
  rtl::Bytes b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw rtl::Exception("Não foi possível ler o arquivo " + caminho);
  return b;
}

std::string NomeSemPasta(const std::string& caminho) {
  const size_t p = caminho.find_last_of("/\\");
  return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

std::string PastaAnexos() {
  const std::string pasta = DiretorioTemporario() + "zelta-anexos-" + std::to_string(::getuid());
  if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST)
    throw rtl::Exception("Não foi possível criar a pasta " + pasta);
  struct stat st {};
  if (::lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 077) != 0)
    throw rtl::Exception("A pasta " + pasta + " não é de uso exclusivo do usuário.");
  return pasta + "/";
}

bool AnexoExecutavel(const std::string& nome, const rtl::Bytes& conteudo) {
  const size_t ponto = nome.find_last_of('.');
  if (ponto != std::string::npos) {
    const std::string ext = Minusculas(nome.substr(ponto + 1));
    for (const char* e : kExecutaveis)
      if (ext == e) return true;
  }
  auto comeca = [&](const char* m, size_t n) {
    return conteudo.size() >= n &&
           std::equal(m, m + n, conteudo.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
  };
  return comeca("#!", 2) ||
         comeca(
             "\x7f"
             "ELF",
             4) ||
         comeca("MZ", 2);
}

std::string AbreAnexo(const std::string& nomeArmazenado, const rtl::Bytes& conteudo) {
  std::string nome = NomeArquivoValido(NomeSemPasta(nomeArmazenado));
  if (nome.empty() || nome == "." || nome == "..") nome = "anexo";
  if (AnexoExecutavel(nome, conteudo)) {
    vcl::MessageDlg("Arquivo não pode ser aberto por segurança: " + nome, vcl::mtWarning,
                    {vcl::mbOK});
    return {};
  }
  const std::string caminho = PastaAnexos() + nome;
  const int fd =
      ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw rtl::Exception("Não foi possível gravar o arquivo " + caminho);
  size_t escrito = 0;
  while (escrito < conteudo.size()) {
    const ssize_t n = ::write(fd, conteudo.data() + escrito, conteudo.size() - escrito);
    if (n <= 0) {
      ::close(fd);
      throw rtl::Exception("Não foi possível gravar o arquivo " + caminho);
    }
    escrito += static_cast<size_t>(n);
  }
  ::close(fd);
  AbreArquivo(caminho);
  return caminho;
}
