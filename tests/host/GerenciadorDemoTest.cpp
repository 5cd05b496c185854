// The demo's document-manager stand-in as scripts/run.sh starts it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "host/servidores/FakeServerSocket.h"
#include "platform/net/Http.h"

namespace {

net::THttpResponse Pergunta(int porta, const std::string& caminho) {
  net::THttpRequest r;
  r.Url = "http://127.0.0.1:" + std::to_string(porta) + "/ManagerAPIWeb/" + caminho;
  r.ConnectTimeoutMs = 500;
  r.TimeoutMs = 2000;
  return net::Execute(r);
}

TEST(GerenciadorDemoTest, AnswersTheManagerWindowsQuestionsUntilItIsStopped) {
  int porta = 0;
  ::close(testsupport::OpenLoopbackSocket(porta, false));
  const std::string texto = std::to_string(porta);
  pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::unsetenv("ZELTA_EDOC_SENHA");
    ::execl(ZELTA_GERENCIADOR_EXE, ZELTA_GERENCIADOR_EXE, "--porta", texto.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  net::THttpResponse status;
  for (int tentativa = 0; tentativa < 100 && status.StatusCode != 200; ++tentativa) {
    try {
      status = Pergunta(porta, "nfe/status");
    } catch (const net::ENetError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  EXPECT_EQ(status.StatusCode, 200);
  EXPECT_NE(status.Body.find("Homologação"), std::string::npos) << status.Body;
  // The certificate notice the window shows, and a lot sent is taken.
  EXPECT_NE(Pergunta(porta, "nfe/modo?Modo=GETVENCIMENTOCERTIFICADO").Body.find('/'),
            std::string::npos);
  EXPECT_EQ(Pergunta(porta, "nfe/resolve").StatusCode, 200);
  ASSERT_EQ(::kill(filho, SIGTERM), 0);
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_THROW(Pergunta(porta, "nfe/status"), net::ENetError);
}

TEST(GerenciadorDemoTest, RefusesAPortOutOfRange) {
  std::string cmd = std::string(ZELTA_GERENCIADOR_EXE) + " --porta 70000 2>/dev/null";
  int estado = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 2);
}

}  // namespace
